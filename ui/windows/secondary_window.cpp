#include "ui/windows/secondary_window.h"

#include <QCloseEvent>

namespace drill {

void TSecondaryWindow::closeEvent(QCloseEvent* event) {
    // A hidden window is closed only when the program ends; let it go then.
    if (!isVisible()) return event->accept();
    event->ignore();
    emit mainWindowRequested();
}

}  // namespace drill
