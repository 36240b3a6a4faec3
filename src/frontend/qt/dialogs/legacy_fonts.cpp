// The Windows faces "System" and "FixedSys" as the nearest faces this platform has.
#include "frontend/qt/dialogs/legacy_fonts.h"

#include <QFontDatabase>

namespace tavscr {

QFont system_face(double points)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QFont fixedsys_face(double points)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(points);
    return font;
}

}  // namespace tavscr
