// The program's icon, kept as a text image in the data folder.
#include "ui/dialogs/program_icon.h"

#include <QPixmap>

namespace tavscr {

namespace {
#include "data/tavscr.xpm"
}  // namespace

QIcon program_icon()
{
    return QIcon(QPixmap(tavscr_xpm));
}

}  // namespace tavscr
