#pragma once

#include <vector>

#include "ui/secondary_window.h"

class QRadioButton;

namespace drill {

// Form2: one radio button and task text per task; "Řešení příkladu" opens the chosen one.
class TSelectionWindow : public TSecondaryWindow {
    Q_OBJECT
public:
    explicit TSelectionWindow(QWidget* parent = nullptr);

    // The ticked task (1..kExerciseCount), or 0 when none is.
    int chosenTask() const;

signals:
    void taskRequested(int task);

private:
    void openChosenTask();

    std::vector<QRadioButton*> Choices;  // task 1 first
};

}  // namespace drill
