/*
 * Builds a dialog that shows a solved exercise from top to bottom: the given values, the steps,
 * the results and a close button. The constructor does the whole job in one pass, turning each row
 * of the exercise into widgets and adding them to one vertical layout. Every section has a grid of
 * its own, so columns line up within a section but not from one section to the next. In value and
 * step rows, the cell that Correct points at supplies the symbol.
 */
#include "ui/worked_solution_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/glossary.h"
#include "ui/look.h"
#include "ui/pictures/formula_view.h"
#include "ui/pictures/picture_catalogue.h"
#include "ui/symbol_view.h"

namespace drill {

namespace {

constexpr TTextLook kTitleLook{16, true, kYellow};
constexpr TTextLook kSectionLook{11, true, kYellow};
constexpr TTextLook kGivenLook{13, false, kWhite};
constexpr TTextLook kTextLook{11, false, kWhite};
constexpr TTextLook kValueLook{11, true, kWhite};
constexpr int kMargin = 16;
constexpr QSize kCloseButtonSize{113, 33};
constexpr int kColumnGap = 16;
constexpr int kRowGap = 8;
constexpr int kSectionGap = 16;

const char* const kGivenHeading = "Zadané hodnoty";
const char* const kStepsHeading = "Postup";
const char* const kResultsHeading = "Výsledky";
const char* const kCloseText = "Zavřít";

// Decodes the exercise's std::string texts as UTF-8, which the Czech letters depend on.
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QLabel* Label(QWidget* parent, const QString& name, const QString& text, TTextLook look) {
    return MakeLabel(parent, name, text, look, {});
}

// What the given value is in this task, with its unit: "počet obvodů typu TS1",
// "intenzita poruch jednoho obvodu typu TS1 [1/h]".
QString GivenMeaning(const TChoiceRow& row) {
    QString text = Text(row.Goal);
    // Correct must be a valid index into Cells, as it is used without a check.
    const TTerm& term = Term(row.Cells[row.Correct].Symbol);
    // Unit is a C string, so this tests its first character: an empty unit adds nothing, not even
    // the space, and a null one must not get here. The brackets in "[1/h]" have to come from Unit
    // itself.
    if (*term.Unit) text += QStringLiteral(" ") + QString::fromUtf8(term.Unit);
    return Typeset(text);
}

// The grid starts without a parent; the caller hands it over with addLayout, which makes the page
// layout its owner.
QGridLayout* MakeGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(kColumnGap);
    grid->setVerticalSpacing(kRowGap);
    return grid;
}

}  // namespace

QString WorkedSolutionTitle(int task) {
    return QStringLiteral("Postup řešení – Zadání %1").arg(task);
}

TWorkedSolutionWindow::TWorkedSolutionWindow(const TExercise& exercise, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("WorkedSolution"));
    // Must come before the heading label is made, as that label takes its text from windowTitle().
    setWindowTitle(WorkedSolutionTitle(exercise.Number));
    PaintWindow(*this);
    // Shown over its exercise window, which waits unchanged until this one closes.
    setWindowModality(Qt::WindowModal);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    page->setSpacing(kRowGap);
    page->addWidget(Label(this, QStringLiteral("Title"), windowTitle(), kTitleLook));

    page->addSpacing(kSectionGap);
    page->addWidget(Label(this, QStringLiteral("GivenHeading"), kGivenHeading, kSectionLook));
    auto* given = MakeGrid();
    for (std::size_t r = 0; r < exercise.ValueRows.size(); ++r) {
        const TChoiceRow& row = exercise.ValueRows[r];
        const TSymbol& symbol = row.Cells[row.Correct].Symbol;
        const int line = static_cast<int>(r);
        // Object names count from 1 and grid rows from 0: the first value is "Given1" in row 0.
        given->addWidget(Label(this, QStringLiteral("Given%1").arg(r + 1), Text(row.Caption),
                               kGivenLook),
                         line, 0);
        given->addWidget(MakeSymbolView(this, symbol, QStringLiteral("GivenSymbol%1").arg(r + 1)),
                         line, 1, Qt::AlignCenter);
        given->addWidget(Label(this, QStringLiteral("GivenMeaning%1").arg(r + 1),
                               GivenMeaning(row), kTextLook),
                         line, 2);
    }
    // Column 3 holds no widget. It takes the spare width when another section is wider, so that
    // columns 0 to 2 stay close together.
    given->setColumnStretch(3, 1);
    page->addLayout(given);

    page->addSpacing(kSectionGap);
    page->addWidget(Label(this, QStringLiteral("StepsHeading"), kStepsHeading, kSectionLook));
    auto* steps = MakeGrid();
    for (std::size_t s = 0; s < exercise.StepRows.size(); ++s) {
        const TChoiceRow& row = exercise.StepRows[s];
        const int line = static_cast<int>(s);
        const QString number = QString::number(s + 1);
        steps->addWidget(Label(this, "Step" + number, Text(row.Caption), kTextLook), line, 0);
        steps->addWidget(MakeSymbolView(this, row.Cells[row.Correct].Symbol, "Formula" + number),
                         line, 1, Qt::AlignCenter);
        // The picture name is given the step's index from 0, while the object names use the number
        // from 1: for s = 0 the view is called "Worked1".
        auto* worked =
            new TFormulaView(WorkedPictureName(exercise.Number, s), Text(row.Worked.Spoken), this);
        worked->setObjectName("Worked" + number);
        steps->addWidget(worked, line, 2, Qt::AlignVCenter);
        // Tests whether a result is present, not its value, so index 0 still counts. A step
        // without one leaves column 3 empty.
        if (row.Worked.Result) {
            const TResultLine& result = exercise.Results.at(*row.Worked.Result);
            // ResultText also writes the results section below, so a step's value reads the same
            // in both places.
            steps->addWidget(
                Label(this, "StepValue" + number, "= " + Text(ResultText(result)), kValueLook),
                line, 3);
        }
    }
    // One column further than in the given values, because a step can fill columns 0 to 3.
    steps->setColumnStretch(4, 1);
    page->addLayout(steps);

    page->addSpacing(kSectionGap);
    page->addWidget(Label(this, QStringLiteral("ResultsHeading"), kResultsHeading, kSectionLook));
    auto* results = MakeGrid();
    for (std::size_t i = 0; i < exercise.Results.size(); ++i) {
        const TResultLine& line = exercise.Results[i];
        const QString number = QString::number(i + 1);
        const int at = static_cast<int>(i);
        results->addWidget(Label(this, "ResultCaption" + number, Text(line.Caption), kTextLook),
                           at, 0);
        results->addWidget(Label(this, "ResultValue" + number, Text(ResultText(line)), kValueLook),
                           at, 1);
    }
    results->setColumnStretch(2, 1);
    page->addLayout(results);

    page->addSpacing(kSectionGap);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = MakeButton(this, QStringLiteral("CloseButton"), kCloseText, {});
    close->setMinimumSize(kCloseButtonSize);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    page->addLayout(buttons);
    // Holds the dialog at its layout's size hint, so the learner cannot resize it.
    page->setSizeConstraint(QLayout::SetFixedSize);
    close->setFocus();
}

}  // namespace drill
