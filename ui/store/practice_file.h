#pragma once

#include <QByteArray>
#include <array>
#include <optional>

#include "engine/practice_record.h"
#include "exercises/exercises.h"

namespace drill {

// Everything the practice record's file holds.
struct TPracticeFile {
    std::array<TTaskRecord, kExerciseCount> Records{};
    bool Shuffle = false;
    bool NewNumbers = false;  // "Nová čísla": every opening draws a variant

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
