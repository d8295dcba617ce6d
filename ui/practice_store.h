#pragma once

#include <QString>
#include <array>

#include "engine/practice_record.h"
#include "exercises/exercises.h"

namespace drill {

// The practice record of every task and the "Zamíchat možnosti" mode, kept between runs in one
// small INI file. Every change is written at once, so a program killed afterwards loses
// nothing. A file that cannot be read is never written: the record then lives only until
// the program ends.
class TPracticeStore {
public:
    enum class TProblem { None, NotRead, NotSaved };

    // Where the record is kept: "seriove-systemy/practice.ini" in the user's configuration
    // folder.
    static QString DefaultPath();

    // An empty path keeps the record in memory only.
    explicit TPracticeStore(QString path = {});

    const TTaskRecord& record(int task) const;
    bool shuffle() const { return Shuffle; }
    // The first thing that went wrong with the file, if anything did.
    TProblem problem() const { return Problem; }

    void addOpening(int task, const TOpeningResult& result);
    void setShuffle(bool on);
    // Forgets every task's record; the mode stays.
    void clearRecord();

private:
    void load();
    void save();
    void fail(TProblem problem);

    QString Path;
    std::array<TTaskRecord, kExerciseCount> Records{};
    bool Shuffle = false;
    bool Readable = true;  // false: the file is there but could not be read
    TProblem Problem = TProblem::None;
};

}  // namespace drill
