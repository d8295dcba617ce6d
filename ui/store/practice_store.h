#pragma once

#include <QString>
#include <functional>

#include "engine/practice_record.h"
#include "ui/store/practice_file.h"

namespace drill {

// The practice record of every task and the "Zamíchat možnosti" mode, kept between runs in one
// small INI file. Every change is written at once, so a program killed afterwards loses
// nothing. Copies of the program running at the same time share the file: a change is made
// to the record as the file holds it at that moment, under a lock beside it, so what another
// copy added stays. A file that cannot be read is never written: the record then lives only
// until the program ends.
class TPracticeStore {
public:
    enum class TProblem { None, NotRead, NotSaved };

    // Where the record is kept: "seriove-systemy/practice.ini" in the user's configuration
    // folder.
    static QString defaultPath();
    // The lock file that a copy of the program holds while it reads or changes the record.
    static QString lockPath(const QString& recordPath);

    // An empty path keeps the record in memory only.
    explicit TPracticeStore(QString path = {});

    const TTaskRecord& record(int task) const { return Practice.record(task); }
    bool shuffle() const { return Practice.Shuffle; }
    bool newNumbers() const { return Practice.NewNumbers; }
    const TClassSetChoice& classSet() const { return Practice.ClassSet; }
    // The first thing that went wrong with the file, if anything did.
    TProblem problem() const { return Problem; }

    // Takes the record as the file holds it now, with what other copies have added.
    void reload();
    void addOpening(int task, const TOpeningResult& result);
    // An opening of the task with new numbers.
    void addVariantOpening(int task, const TOpeningResult& result, int variant);
    // The mode as this copy last set it wins.
    void setShuffle(bool on);
    // "Nová čísla", likewise.
    void setNewNumbers(bool on);
    // The class set just written, for the next time the dialog opens.
    void setClassSet(const TClassSetChoice& choice);
    // Forgets every task's record; the mode stays.
    void clearRecord();

private:
    // The file is there to read and write.
    bool kept() const { return !Path.isEmpty() && Readable; }
    // The record as the file holds it; the caller holds the lock.
    std::optional<TPracticeFile> read();
    bool write(const TPracticeFile& practice) const;
    void change(const std::function<void(TPracticeFile&)>& apply);
    void fail(TProblem problem);

    QString Path;
    TPracticeFile Practice;
    bool Readable = true;  // false: the file is there but could not be read
    TProblem Problem = TProblem::None;
};

}  // namespace drill
