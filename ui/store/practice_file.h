#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "engine/practice_record.h"
#include "exercises/exercises.h"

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
    std::array<TTaskRecord, kExerciseCount> Records{};
    bool Shuffle = false;
    bool NewNumbers = false;  // "Nová čísla": every opening draws a variant
    TClassSetChoice ClassSet{};

    TTaskRecord& record(int task) { return Records.at(static_cast<std::size_t>(task - 1)); }
    const TTaskRecord& record(int task) const {
        return Records.at(static_cast<std::size_t>(task - 1));
    }
};

// The file's contents as an INI file, the form earlier versions wrote through QSettings.
// Nothing when anything in it makes no sense or it comes from a later version.
std::optional<TPracticeFile> ReadPracticeFile(const QByteArray& contents);
QByteArray PracticeFileContents(const TPracticeFile& practice);

}  // namespace drill
