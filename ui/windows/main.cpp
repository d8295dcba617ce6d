#include <QApplication>

#include "ui/sheets/class_set_command.h"
#include "ui/windows/application.h"

int main(int argc, char* argv[]) {
    // A class set written from the command line opens no window.
    if (drill::IsClassSetCommand(argc, argv)) return drill::RunClassSetCommand(argc, argv);
    QApplication app(argc, argv);
    const auto program = drill::StartDrill(app);
    return QApplication::exec();
}
