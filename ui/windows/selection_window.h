#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <optional>
#include <vector>

#include "engine/practice_record.h"
#include "engine/tasks/task_catalogue.h"
#include "exercises/compiled_tasks.h"
#include "ui/windows/secondary_window.h"

class QCheckBox;
class QHideEvent;
class QShowEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;

namespace drill {

// One radio button and task text per task of the catalogue, in number order; "Řešení
// příkladu" opens the chosen one. Tasks that do not fit above the buttons scroll.
class TSelectionWindow : public TSecondaryWindow {
    Q_OBJECT
public:
    // `skipped`: a message for each task file that could not be read, shown under the tasks.
    explicit TSelectionWindow(const TTaskCatalogue& tasks = CompiledTasks(),
                              const QStringList& skipped = {}, QWidget* parent = nullptr);

    // The ticked task's number, or 0 when none is.
    int chosenTask() const;

    // Beside task `task`, one of the catalogue's: how it has gone so far.
    void showRecord(int task, const TTaskRecord& record);
    // "Zamíchat možnosti" as kept from the last run; not a change of the learner's.
    void showShuffle(bool on);
    // "Nová čísla" likewise.
    void showNewNumbers(bool on);
    // The variant the learner asked for in "Číslo varianty"; none when the field is empty and
    // the variant is to be drawn. Read when a task is requested, after the field was found sound.
    std::optional<int> variantNumber() const;
    // A line that says something went wrong, without stopping anyone.
    void showNotice(const QString& text);

signals:
    void taskRequested(int task);
    void shuffleChanged(bool on);
    void newNumbersChanged(bool on);
    // The learner confirmed that the record of every task is to go.
    void clearRecordRequested();
    // "Zadání pro třídu…": the teacher wants sheets for a class.
    void classSetRequested();
    // On screen, whether brought by the program or restored by the desktop.
    void shown();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The task choices, texts and statuses, and the skipped files' notice under them; in a
    // scrolling list when they do not fit above the buttons.
    void makeTaskList(const TTaskCatalogue& tasks, const QStringList& skipped);
    // The place of task `task` in the lists below.
    std::size_t indexOf(int task) const;
    // The whole row of the choice at `index` in view, and the notice under the last.
    void bringIntoView(std::size_t index);
    void openChosenTask();
    void askToClearRecord();
    // The variant number field is shown with "Nová čísla" only, as it means nothing without.
    void mirrorNewNumbers();
    // The file's notice and the variant number's problem, in the one notice line.
    void mirrorNotice();

    std::vector<int> Numbers;            // the tasks' numbers, ascending
    std::vector<QRadioButton*> Choices;  // in the order of Numbers, as the two below
    std::vector<QLabel*> Statuses;
    std::vector<QWidget*> TaskTexts;     // where each task's text takes clicks
    QScrollArea* List = nullptr;         // none while every task fits
    QLabel* Skipped = nullptr;           // none while every task file was read
    QCheckBox* Shuffle = nullptr;
    QCheckBox* NewNumbers = nullptr;
    QLabel* VariantCaption = nullptr;
    QLabel* SampleNumbersNote = nullptr;  // with "Nová čísla" on: the texts' numbers are samples
    QLineEdit* VariantField = nullptr;
    QLabel* Notice = nullptr;
    QString FileNotice;
    QString VariantProblem;  // why the typed variant number cannot be opened; empty if it can
    QPointer<QMessageBox> Question;  // open while the learner is asked to confirm clearing
};

}  // namespace drill
