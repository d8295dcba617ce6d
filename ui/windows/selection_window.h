#pragma once

#include <QMessageBox>
#include <QPointer>
#include <optional>
#include <vector>

#include "engine/practice_record.h"
#include "ui/windows/secondary_window.h"

class QCheckBox;
class QHideEvent;
class QShowEvent;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace drill {

// One radio button and task text per task; "Řešení příkladu" opens the chosen one.
class TSelectionWindow : public TSecondaryWindow {
    Q_OBJECT
public:
    explicit TSelectionWindow(QWidget* parent = nullptr);

    // The ticked task (1..kExerciseCount), or 0 when none is.
    int chosenTask() const;

    // Beside the task: how it has gone so far.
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
    void openChosenTask();
    void askToClearRecord();
    // The variant number field is shown with "Nová čísla" only, as it means nothing without.
    void mirrorNewNumbers();
    // The file's notice and the variant number's problem, in the one notice line.
    void mirrorNotice();

    std::vector<QRadioButton*> Choices;  // task 1 first
    std::vector<QLabel*> Statuses;       // task 1 first
    std::vector<QWidget*> TaskTexts;     // where each task's text takes clicks, task 1 first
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
