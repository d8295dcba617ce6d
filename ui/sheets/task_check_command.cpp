/*
 * Loads one task file and prints either its summary or its errors, turning the outcome into an
 * exit code. A path that cannot be read ends early through Refuse(), which writes to standard
 * error, while a file that was read but refused gets its report on standard output.
 */
#include "ui/sheets/task_check_command.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <variant>

#include "engine/tasks/task_file.h"
#include "engine/tasks/task_report.h"
#include "engine/tasks/task_text_guard.h"

namespace drill {

namespace {

constexpr int kLoaded = 0;
constexpr int kRefused = 2;

int Refuse(const std::string& message) {
    std::fputs((message + "\n").c_str(), stderr);
    return kRefused;
}

}  // namespace

int RunTaskCheck(const std::string& path) {
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (!info.exists()) return Refuse("Soubor „" + path + "“ neexistuje.");
    QFile file(name);
    // A folder exists but is not a file, so it gets this message and not the one above.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return Refuse("Soubor „" + path + "“ nelze přečíst.");
    // One byte beyond the limit is enough for the loader to refuse the file as too long.
    const QByteArray text = file.read(static_cast<qint64>(kMaxTaskFileBytes) + 1);
    // The view borrows the bytes of `text`, which must therefore live through Load().
    const auto loaded =
        TTaskFromFile::Load(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), path);
    const bool good = std::holds_alternative<TTaskFromFile>(loaded);
    const std::string report = good ? TaskReport(std::get<TTaskFromFile>(loaded))
                                    : TaskReport(std::get<TTaskFileError>(loaded));
    std::fputs(report.c_str(), stdout);
    return good ? kLoaded : kRefused;
}

}  // namespace drill
