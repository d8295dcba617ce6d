#include <QApplication>

#include "ui/application.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    drill::LoadCzechQtTexts(app);
    // Windows come and go by hiding; only the main window's end ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    drill::TDrillProgram program;
    // exit, not quit: quit would first ask every window to close, and the other windows
    // answer a close by showing the main window again.
    QObject::connect(&program, &drill::TDrillProgram::ended, &app, [] { QApplication::exit(0); });
    program.start();
    return QApplication::exec();
}
