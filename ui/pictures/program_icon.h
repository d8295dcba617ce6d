#pragma once

#include <QIcon>
#include <QImage>
#include <QRectF>

namespace drill {

// The program's icon is its logo centred on a transparent square, since menus, docks and
// title bars show icons square.

// The logo's SVG viewBox grown to a square about its centre.
QRectF ProgramIconViewBox();

// The icon as a side × side image.
QImage RenderProgramIcon(int side);

// The icon drawn afresh at whatever size the desktop asks for.
QIcon ProgramIcon();

}  // namespace drill
