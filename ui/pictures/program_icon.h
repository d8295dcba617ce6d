#pragma once

#include <QIcon>
#include <QImage>

namespace drill {

// The program's icon is its logo centred on a transparent square, since menus, docks and
// title bars show icons square. Its recording holds the logo placed on that square.

// The icon as a side × side image.
QImage RenderProgramIcon(int side);

// The icon drawn afresh at whatever size the desktop asks for.
QIcon ProgramIcon();

}  // namespace drill
