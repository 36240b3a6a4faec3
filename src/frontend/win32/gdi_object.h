// A GDI font or brush that is deleted with its owner.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace tavscr {

struct DeleteGdiObject {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};

using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, DeleteGdiObject>;
using BrushHandle = std::unique_ptr<std::remove_pointer_t<HBRUSH>, DeleteGdiObject>;

// 0xRRGGBB as Windows orders a colour's bytes.
inline COLORREF colorref_of(unsigned rgb)
{
    return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

}  // namespace tavscr
