#pragma once

namespace drill {

// Gives every window the program's icon and ties the windows to the installed menu entry,
// whose name the desktop uses to group them and to find the icon.
void PresentToDesktop();

}  // namespace drill
