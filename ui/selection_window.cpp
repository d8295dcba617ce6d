#include "ui/selection_window.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "exercises/exercises.h"
#include "ui/look.h"

namespace drill {

namespace {

// Tasks 3 to 6 continue the column of tasks 1 and 2, so the window and its buttons sit lower.
constexpr QSize kOuterSize{696, 532};
constexpr QPoint kPosition{231, 119};
constexpr int kChoiceX = 16;
constexpr int kTaskTextX = 40;
constexpr int kTaskTextWidth = 609;
constexpr int kTaskTextPixels = 11;
constexpr QSize kChoiceSize{17, 17};
constexpr QRect kBackPlace{232, 432, 129, 57};
constexpr QRect kOpenPlace{384, 432, 145, 57};

constexpr TTextLook kTitleLook{16, false, kYellow};
constexpr int kPromptPixels = 13;
constexpr QPoint kPromptPlace{24, 24};
constexpr QPoint kTitlePlace{552, 16};

struct TTaskChoice {
    int ChoiceY;
    int TextY;
    int TextHeight;
};

const std::array<TTaskChoice, kExerciseCount> kChoices{{
    {.ChoiceY = 56, .TextY = 56, .TextHeight = 49},
    {.ChoiceY = 120, .TextY = 112, .TextHeight = 73},
    {.ChoiceY = 192, .TextY = 192, .TextHeight = 49},
    {.ChoiceY = 248, .TextY = 248, .TextHeight = 49},
    {.ChoiceY = 304, .TextY = 304, .TextHeight = 49},
    {.ChoiceY = 360, .TextY = 360, .TextHeight = 49},
}};

// The task's words as this window breaks them.
QString SelectionText(int task) {
    QStringList lines;
    for (const std::string& line : MakeExercise(task).SelectionText)
        lines << QString::fromStdString(line);
    return lines.join(QChar('\n'));
}

}  // namespace

TSelectionWindow::TSelectionWindow(QWidget* parent) : TSecondaryWindow(parent) {
    DressWindow(*this, QStringLiteral("Form2"), kOuterSize, kPosition);
    // The prompt is drawn in the desktop's colour for text-box backgrounds.
    const QRgb promptColour = QApplication::palette().color(QPalette::Base).rgb();
    MakeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Zaškrtnutím check boxu zvol zadání příkladu k řešení "),
              {kPromptPixels, false, promptColour}, kPromptPlace);
    MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Sériové systémy"), kTitleLook,
              kTitlePlace);

    std::vector<QWidget*> texts;
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TTaskChoice& choice = kChoices.at(static_cast<std::size_t>(task - 1));
        auto* radio = new QRadioButton(this);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(task));
        radio->setAccessibleName(QStringLiteral("Zadání %1").arg(task));
        radio->setGeometry(QRect({kChoiceX, choice.ChoiceY}, kChoiceSize));
        Choices.push_back(radio);
        texts.push_back(MakeMemo(this, QStringLiteral("Memo%1").arg(task), SelectionText(task),
                                 kTaskTextPixels,
                                 {kTaskTextX, choice.TextY, kTaskTextWidth, choice.TextHeight}));
    }

    auto* back = MakeButton(this, QStringLiteral("Button1"),
                            QStringLiteral("Zpět na hlavní stránku"), kBackPlace);
    auto* open =
        MakeButton(this, QStringLiteral("Button2"), QStringLiteral("Řešení příkladu"), kOpenPlace);
    connect(back, &QPushButton::clicked, this, &TSelectionWindow::mainWindowRequested);
    connect(open, &QPushButton::clicked, this, &TSelectionWindow::openChosenTask);

    // The buttons and the first two texts interleave; the other texts, then the choices follow.
    std::vector<QWidget*> order{back, texts[0], open};
    order.insert(order.end(), texts.begin() + 1, texts.end());
    order.insert(order.end(), Choices.begin(), Choices.end());
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    back->setFocus();
}

int TSelectionWindow::chosenTask() const {
    for (std::size_t i = 0; i < Choices.size(); ++i)
        if (Choices[i]->isChecked()) return static_cast<int>(i) + 1;
    return 0;
}

void TSelectionWindow::openChosenTask() {
    // With no task chosen the learner stays here to choose one.
    if (const int task = chosenTask()) emit taskRequested(task);
}

}  // namespace drill
