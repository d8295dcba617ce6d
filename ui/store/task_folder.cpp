/*
 * Turns a folder of TOML files into tasks, with one error for each file turned away. Each file
 * passes the link check, the reading, the loader and then the two number checks, and the first
 * that fails ends its turn. An earlier file in name order therefore wins a disputed number.
 */
#include "ui/store/task_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "engine/tasks/task_text_guard.h"

namespace drill {

QString TeacherTaskFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/zadani";
}

TTaskFolder ReadTaskFolder(const QString& folder, int lastProgramTask) {
    TTaskFolder read;
    const QDir dir(folder);
    // The closing slash keeps a neighbour such as "zadani-old" from passing as a path inside
    // "zadani".
    const QString inside = QFileInfo(folder).canonicalFilePath() + "/";
    // The task numbers taken so far, with the file that took each.
    std::map<int, std::string> taken;
    for (const QFileInfo& entry :
         dir.entryInfoList({"*.toml"}, QDir::Files | QDir::Hidden, QDir::Name)) {
        const std::string name = entry.fileName().toStdString();
        const auto skip = [&](TSourcePlace place, std::string what) {
            read.Skipped.push_back({name, place, std::move(what)});
        };
        // A link whose target is gone has an empty canonical path, so it is skipped here too.
        if (entry.isSymLink() && !entry.canonicalFilePath().startsWith(inside)) {
            skip({}, "odkaz vede mimo složku se zadáními, soubor se nenačte");
            continue;
        }
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            skip({}, "soubor nelze přečíst");
            continue;
        }
        // One byte beyond the limit is enough for the loader to refuse the file as too long.
        const QByteArray text = file.read(static_cast<qint64>(kMaxTaskFileBytes) + 1);
        auto loaded = TTaskFromFile::Load(
            std::string_view(text.constData(), static_cast<std::size_t>(text.size())), name);
        if (auto* error = std::get_if<TTaskFileError>(&loaded)) {
            read.Skipped.push_back(std::move(*error));
            continue;
        }
        TTaskFromFile& task = std::get<TTaskFromFile>(loaded);
        const int number = task.Number();
        if (number <= lastProgramTask) {
            skip(task.NumberPlace(), "číslo úlohy " + std::to_string(number) +
                                         " patří úlohám programu; zvolte číslo větší než " +
                                         std::to_string(lastProgramTask));
            continue;
        }
        // Two files numbered 9, a.toml and b.toml: a.toml keeps the number and b.toml is skipped
        // with a message naming a.toml.
        if (const auto earlier = taken.find(number); earlier != taken.end()) {
            skip(task.NumberPlace(), "číslo úlohy " + std::to_string(number) +
                                         " má už soubor " + earlier->second);
            continue;
        }
        // Reached only by a task that is kept, so a skipped file never blocks its number for a
        // later one. The move comes last because the checks above still read the task.
        taken.emplace(number, name);
        read.Tasks.push_back(std::move(task));
    }
    return read;
}

}  // namespace drill
