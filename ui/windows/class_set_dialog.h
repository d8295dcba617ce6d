#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "engine/class_set/class_set_request.h"
#include "engine/tasks/task_catalogue.h"
#include "ui/sheets/class_set_writer.h"
#include "ui/store/practice_file.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace drill {

// What the dialog does outside itself; the program's own by default, a test's in tests.
struct TClassSetActions {
    // The file to write, asked with `caption` and proposed as `suggested`; empty: not now.
    std::function<QString(QWidget* parent, const QString& caption, const QString& suggested)>
        AskPath;
    // The request's tasks are those of the catalogue by their numbers.
    std::function<TClassSetOutcome(const TTaskCatalogue&, const TClassSetRequest&,
                                   const TClassSetProgress&)>
        Write;
    // Shows a written file, in the desktop's PDF viewer.
    std::function<void(const QString& path)> Show;
};
TClassSetActions DesktopClassSetActions();

// "Zadání pro třídu": which tasks, which variants, sheets or key or both, and where; writes
// them with a bar that can stop it, and shows what it wrote.
class TClassSetDialog : public QDialog {
    Q_OBJECT
public:
    // A box for each task of `tasks`, which must outlive the dialog.
    TClassSetDialog(const TTaskCatalogue& tasks, const TClassSetChoice& last,
                    TClassSetActions actions, QWidget* parent = nullptr);

    // The choice as the dialog's controls hold it now.
    TClassSetChoice choice() const;

    // Closing while the files are written stops the writing first.
    void reject() override;

signals:
    // The teacher chose where to write this class set: the next dialog opens with it.
    void chosen(const TClassSetChoice& choice);

protected:
    // The dialog belongs to the window it was opened from, and goes when it goes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Why the choice cannot be written; empty when it can.
    QString problem() const;
    void mirrorProblem();
    void create();
    // The files' names for the choice, asked of the teacher; empty when they gave none.
    std::optional<TClassSetRequest> askPaths(TClassSetChoice& choice);

    struct TTaskBox {
        int Number;
        int PoolSize;
        QCheckBox* Box;
    };
    // How many variants of the ticked tasks are all different: the smallest of their pools.
    int distinctVariants() const;

    const TTaskCatalogue& Catalogue;
    TClassSetActions Actions;
    std::vector<TTaskBox> Tasks;  // in the catalogue's order
    QSpinBox* First = nullptr;
    QSpinBox* Last = nullptr;
    QButtonGroup* Contents = nullptr;
    QLabel* VariantsNote = nullptr;
    QLabel* Problem = nullptr;
    QPushButton* Create = nullptr;
    QString Folder;
    bool Writing = false;
    bool StopWriting = false;  // asked to close while writing
};

}  // namespace drill
