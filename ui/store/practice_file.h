#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "engine/practice_record.h"

namespace drill {

// What "Zadání pro třídu…" writes: the sheets for the students, the teacher's key, both in
// two files, or both in one.
enum class TClassSetContents { Sheets, Key, Both, BothInOneFile };

// The class set the teacher last wrote; the dialog opens with it.
struct TClassSetChoice {
    std::vector<int> Tasks{1, 2, 3, 4, 5, 6};
    int FirstVariant = 1;
    int LastVariant = 30;
    TClassSetContents Contents = TClassSetContents::Sheets;
    QString Folder;  // where the files went; empty before the first
    bool operator==(const TClassSetChoice&) const = default;
};

// Everything the practice record's file holds.
struct TPracticeFile {
    // By task number; a task of a file no longer offered keeps its record, for the day the
    // teacher offers the file again.
    std::map<int, TTaskRecord> Records{};
    bool Shuffle = false;
    bool NewNumbers = false;  // "Nová čísla": every opening draws a variant
    TClassSetChoice ClassSet{};

    TTaskRecord& record(int task) { return Records[task]; }
    // A task never practised has the empty record.
    const TTaskRecord& record(int task) const {
        static const TTaskRecord none{};
        const auto it = Records.find(task);
        return it != Records.end() ? it->second : none;
    }
};

// The file's contents as an INI file, the form earlier versions wrote through QSettings.
// Nothing when anything in it makes no sense or it comes from a later version.
std::optional<TPracticeFile> ReadPracticeFile(const QByteArray& contents);
QByteArray PracticeFileContents(const TPracticeFile& practice);

}  // namespace drill
