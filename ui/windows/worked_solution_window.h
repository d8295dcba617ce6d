#pragma once

#include <QDialog>

#include "engine/exercise.h"
#include "engine/numbers/number_format.h"

namespace drill {

// "Postup řešení – Zadání N": what each given number is, then each step's formula, the same
// formula with the task's numbers put in and the value it gives, and last the results exactly
// as the exercise window writes them, every number in `format`. Escape or "Zavřít" closes it.
class TWorkedSolutionWindow : public QDialog {
    Q_OBJECT
public:
    TWorkedSolutionWindow(const TExercise& exercise, const TNumberFormat& format,
                          QWidget* parent = nullptr);
};


}  // namespace drill
