// The number that a settings text field holds, when it holds one.
#include "ui/dialogs/whole_number.h"

namespace tavscr {

std::optional<std::int16_t> whole_number(const QString& text)
{
    bool ok = false;
    const short value = text.normalized(QString::NormalizationForm_KC).toShort(&ok, 10);
    if (!ok)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

}  // namespace tavscr
