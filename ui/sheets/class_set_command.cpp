#include "ui/sheets/class_set_command.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/class_set/class_set_arguments.h"
#include "ui/sheets/class_set_writer.h"
#include "ui/store/program_tasks.h"
#include "ui/sheets/task_check_command.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace drill {

namespace {

constexpr int kDone = 0;
constexpr int kRefused = 2;
const char* const kSeeHelp = "Volby vypíše: " PROGRAM_COMMAND " --help";

void Say(std::FILE* stream, const std::string& text) {
    std::fputs(text.c_str(), stream);
    if (!text.empty() && text.back() != '\n') std::fputc('\n', stream);
}

// The Windows program has no console window of its own: its help and messages go to the
// console it was started from, in UTF-8, unless they are redirected already.
void WriteToTheStartingConsole() {
#ifdef Q_OS_WIN
    const auto unset = [](DWORD stream) {
        const HANDLE handle = GetStdHandle(stream);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    const bool out = unset(STD_OUTPUT_HANDLE);
    const bool err = unset(STD_ERROR_HANDLE);
    if ((!out && !err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    SetConsoleOutputCP(CP_UTF8);
    if (out) std::freopen("CONOUT$", "w", stdout);
    if (err) std::freopen("CONOUT$", "w", stderr);
#endif
}

// A command needs no screen: where there is none, Qt draws offscreen rather than failing to
// find one, unless the user chose a platform.
void ChooseOffscreenWithoutDisplay() {
#ifdef Q_OS_LINUX
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

}  // namespace

bool IsClassSetCommand(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("--") && !IsQtOption(argument)) return true;
    }
    return false;
}

int RunClassSetCommand(int argc, char* argv[]) {
    WriteToTheStartingConsole();
    ChooseOffscreenWithoutDisplay();
    // The key's figures are the windows' own, which are widgets, though never shown.
    QApplication app(argc, argv);
    // Qt has taken its own options out of the arguments.
    std::vector<std::string> arguments;
    const QStringList given = QCoreApplication::arguments();
    for (qsizetype i = 1; i < given.size(); ++i) arguments.push_back(given[i].toStdString());

    const TTaskCatalogue& tasks = ProgramTasks();
    const TClassSetCommand command = ParseClassSetArguments(arguments, tasks.Numbers());
    switch (command.Kind) {
        case TClassSetCommand::TKind::Help:
            Say(stdout, ClassSetHelp(PROGRAM_COMMAND, tasks.Numbers()));
            return kDone;
        case TClassSetCommand::TKind::Version:
            Say(stdout, PROGRAM_COMMAND " " PROGRAM_VERSION);
            return kDone;
        case TClassSetCommand::TKind::CheckTask:
            return RunTaskCheck(command.TaskFile);
        case TClassSetCommand::TKind::Error:
            Say(stderr, command.Message);
            Say(stderr, kSeeHelp);
            return kRefused;
        case TClassSetCommand::TKind::Windows:
        case TClassSetCommand::TKind::Write:
            break;
    }
    const TClassSetOutcome outcome = WriteClassSet(tasks, command.Request);
    if (outcome.Kind == TClassSetOutcome::TKind::Written) return kDone;
    Say(stderr, outcome.Message.toStdString());
    return kRefused;
}

}  // namespace drill
