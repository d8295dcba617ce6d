/*
 * Starts the program, then runs Qt's event loop.
 */
#include <QApplication>

#include "ui/windows/application.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Named so that it outlives the event loop; destroyed before `app`.
    const auto program = drill::StartDrill(app);
    return QApplication::exec();
}
