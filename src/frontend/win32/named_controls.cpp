// Gives the settings dialog's uncaptioned controls the names a screen reader says, from the labels beside them.
#include "frontend/win32/named_controls.h"

#include <windows.h>

#include <commctrl.h>

#include <deque>

#include "core/dialog/accessible_names.h"
#include "core/dialog/form3_layout.h"
#include "frontend/win32/control_ids.h"
#include "frontend/win32/layout_windows.h"
#include "frontend/win32/named_accessible.h"
#include "frontend/win32/wide_text.h"

namespace tavscr {

namespace {

constexpr UINT_PTR naming_subclass = 1;

// A control's name in the dialog's language, kept for as long as the program runs: each control's
// subclass points at its entry.
struct NameInLanguage {
    const AccessibleName& name;
    Language language;
};

const NameInLanguage& kept(const AccessibleName& name, Language language)
{
    static std::deque<NameInLanguage> names;
    for (const NameInLanguage& each : names)
        if (&each.name == &name && each.language == language)
            return each;
    return names.emplace_back(name, language);
}

// The standard object of the control under the name; 0 where there is none to give, and the
// control's own answer stands.
LRESULT named_object(HWND control, WPARAM wparam, const NameInLanguage& said)
{
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))))
        return 0;
    HWND label = GetDlgItem(GetParent(control), id_at<Form3Id>(form3_index(said.name.label)));
    auto* named =
        new NamedAccessible(standard, wide_from_utf8(accessible_name(said.name, window_text(label), said.language)));
    standard->Release();
    const LRESULT object = LresultFromObject(__uuidof(IAccessible), wparam, named);
    named->Release();
    return object > 0 ? object : 0;
}

LRESULT CALLBACK answer_with_name(HWND control, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                  DWORD_PTR name)
{
    if (message == WM_GETOBJECT && static_cast<LONG>(lparam) == OBJID_CLIENT)
        if (const LRESULT object = named_object(control, wparam, *reinterpret_cast<const NameInLanguage*>(name)))
            return object;
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(control, answer_with_name, naming_subclass);
    return DefSubclassProc(control, message, wparam, lparam);
}

}  // namespace

void name_form3_controls(const LayoutWindows& controls, Language language)
{
    for (const AccessibleName& name : form3_accessible_names())
        SetWindowSubclass(controls.named(name.control), answer_with_name, naming_subclass,
                          reinterpret_cast<DWORD_PTR>(&kept(name, language)));
}

}  // namespace tavscr
