#include "ui/windows/desktop_identity.h"

#include <QGuiApplication>

#include "ui/pictures/program_icon.h"

namespace drill {

void PresentToDesktop() {
    QGuiApplication::setWindowIcon(ProgramIcon());
    // PROGRAM_ID comes from the build, which names the installed menu entry after it.
    QGuiApplication::setDesktopFileName(QStringLiteral(PROGRAM_ID));
}

}  // namespace drill
