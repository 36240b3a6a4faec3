// The Windows faces "System" and "FixedSys" as the nearest faces this platform has.
#pragma once

#include <QFont>

namespace tavscr {

QFont system_face(double points);    // the default proportional face, bold
QFont fixedsys_face(double points);  // the default fixed-pitch face

}  // namespace tavscr
