#include "ui/windows/worked_solution_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/figure_words.h"
#include "engine/glossary.h"
#include "engine/symbol_tex.h"
#include "ui/look/look.h"
#include "ui/look/screen_fit.h"
#include "ui/formulas/formula_view.h"
#include "ui/formulas/type_sizes.h"
#include "ui/widgets/block_diagram_view.h"
#include "ui/widgets/graph_view.h"
#include "ui/widgets/symbol_view.h"
#include "ui/windows/symbol_boxes.h"
#include "ui/windows/window_names.h"

namespace drill {

namespace {

// The text is as large as the exercise window's task text. Both formula columns, the general
// formula and the one with the task's numbers, are recorded at one type size, kWorkedTypeSize.
constexpr int kTextPixels = 13;
constexpr TTextLook kTitleLook{16, true, kYellow};
constexpr TTextLook kSectionLook{kTextPixels, true, kYellow};
constexpr TTextLook kTextLook{kTextPixels, false, kWhite};
constexpr TTextLook kValueLook{kTextPixels, true, kWhite};
constexpr int kMargin = 16;
constexpr QSize kCloseButtonSize{113, 33};
constexpr int kColumnGap = 16;
constexpr int kRowGap = 8;
constexpr int kSectionGap = 16;
constexpr int kFigureGap = 24;  // between the solution and its figures
// With these the widest window of any variant stays within a screen 1280 pixels wide, as the
// course's own windows do; the course's steps and figures are narrower still.
constexpr int kFigureMaxWidth = 560;
constexpr int kMeaningMaxWidth = 460;
constexpr int kWorkedMaxWidth = 340;

// The columns of the one grid that holds given values, steps and results, so that every value
// stands in one column. Texts that run across columns reach into the last, stretching one
// (kRest), so that their length widens none of the others.
enum TColumn : int { kCaption, kFormula, kWorked, kEquals, kValue, kRest };

const char* const kGivenHeading = "Zadané hodnoty";
const char* const kStepsHeading = "Postup";
const char* const kResultsHeading = "Výsledky";
const char* const kCloseText = "Zavřít";

QLabel* Label(QWidget* parent, const QString& name, const QString& text, TTextLook look) {
    return MakeLabel(parent, name, text, look, {});
}

// What the given value is in this task, with its unit after a separator of its own, so that
// it is not read as part of the meaning: "počet obvodů typu TS1",
// "intenzita poruch jednoho obvodu typu TS1; jednotka [1/h]".
QString GivenMeaning(const TChoiceRow& row) {
    QString text = Text(row.Goal);
    const TTerm& term = Term(row.Cells[row.Correct].Symbol);
    if (*term.Unit) text += QStringLiteral("; jednotka ") + QString::fromUtf8(term.Unit);
    return Typeset(text);
}

// A given value's meaning, on two lines where one would widen the window past a screen.
QLabel* Meaning(QWidget* parent, const QString& name, const QString& text) {
    QLabel* label = Label(parent, name, text, kTextLook);
    if (label->width() > kMeaningMaxWidth) {
        label->setWordWrap(true);
        label->setFixedWidth(kMeaningMaxWidth);
    }
    return label;
}

// A given value's symbol, with the index its formula gives it (λ_1 of circuits TS1) as that
// formula's subscript: composed from the symbol's TeX and the index, at the symbol's size.
QWidget* GivenSymbol(QWidget* parent, const TChoiceRow& row, const QString& name) {
    const TSymbol& symbol = row.Cells[row.Correct].Symbol;
    const qreal typeSize = SymbolTypeSize(row.Kind);
    if (row.SymbolIndex.empty())
        return MakeSymbolView(parent, symbol, name, typeSize, SymbolBox(symbol.Tex));
    auto* view = new TFormulaView(IndexedSymbolTex(symbol, row.SymbolIndex), typeSize, parent);
    view->setObjectName(name);
    // Said as the exercise window's box says the symbol, with the index after it.
    const QString spoken = Text(std::string(Term(symbol).Spoken) + " " + row.SymbolIndex);
    view->setAccessibleName(spoken);
    view->setAccessibleDescription(spoken);
    return view;
}

// A step's general formula, drawn like the formula with the numbers beside it.
QWidget* GeneralFormula(QWidget* parent, const TSymbol& symbol, const QString& name) {
    auto* view = new TFormulaView(symbol.Tex, parent);
    view->setObjectName(name);
    return view;
}

// Given values, steps and results, each section under its heading, in one grid. Every line of
// a section is numbered from 1 in its controls' object names: "given[2].meaning".
class TSolutionGrid {
public:
    TSolutionGrid(QWidget* page, const TExercise& exercise, const TNumberFormat& format)
        : Page(page), Exercise(exercise), Format(format), Grid(new QGridLayout) {
        Grid->setHorizontalSpacing(kColumnGap);
        Grid->setVerticalSpacing(kRowGap);
        Grid->setColumnStretch(kRest, 1);
        section(QStringLiteral("givenHeading"), kGivenHeading, Exercise.ValueRows.size(),
                &TSolutionGrid::given);
        section(QStringLiteral("stepsHeading"), kStepsHeading, Exercise.StepRows.size(),
                &TSolutionGrid::step);
        section(QStringLiteral("resultsHeading"), kResultsHeading, Exercise.Results.size(),
                &TSolutionGrid::result);
    }
    QGridLayout* grid() const { return Grid; }

private:
    using TLine = void (TSolutionGrid::*)(std::size_t index);

    void section(const QString& name, const char* heading, std::size_t lines, TLine line) {
        if (Row > 0) Grid->setRowMinimumHeight(Row++, kSectionGap - kRowGap);
        Grid->addWidget(Label(Page, name, QString::fromUtf8(heading), kSectionLook), Row++,
                        kCaption, 1, kRest + 1);
        for (std::size_t i = 0; i < lines; ++i) (this->*line)(i);
    }
    void given(std::size_t r) {
        const TChoiceRow& row = Exercise.ValueRows[r];
        const QString line = IndexedName("given", r + 1);
        QLabel* caption = Label(Page, PartName(line, "caption"), Text(row.Caption), kTextLook);
        caption->setAccessibleName(Text(row.SpokenCaption));
        Grid->addWidget(caption, Row, kCaption);
        Grid->addWidget(GivenSymbol(Page, row, PartName(line, "symbol")), Row, kFormula,
                        Qt::AlignCenter);
        Grid->addWidget(Meaning(Page, PartName(line, "meaning"), GivenMeaning(row)), Row++, kWorked,
                        1, kRest + 1 - kWorked);
    }
    void step(std::size_t s) {
        const TChoiceRow& row = Exercise.StepRows[s];
        const QString line = IndexedName("step", s + 1);
        Grid->addWidget(Label(Page, PartName(line, "caption"), Text(row.Caption), kTextLook), Row,
                        kCaption);
        Grid->addWidget(
            GeneralFormula(Page, row.Cells[row.Correct].Symbol, PartName(line, "formula")), Row,
            kFormula, Qt::AlignLeft | Qt::AlignVCenter);
        auto* worked = new TFormulaView(row.Worked.Tex, kWorkedTypeSize, kWorkedMaxWidth, Page);
        worked->setObjectName(PartName(line, "worked"));
        Grid->addWidget(worked, Row, kWorked, Qt::AlignLeft | Qt::AlignVCenter);
        if (row.Worked.Result) {
            const TResultLine& result = Exercise.Results.at(*row.Worked.Result);
            // A rounded value is only nearly what the formula gives, as a textbook writes it.
            const bool exact = ResultTextIsExact(result);
            QLabel* equals = Label(Page, PartName(line, "equals"),
                                   exact ? QStringLiteral("=") : QStringLiteral("≐"), kValueLook);
            equals->setAccessibleName(exact ? QStringLiteral("se rovná")
                                            : QStringLiteral("se rovná přibližně"));
            Grid->addWidget(equals, Row, kEquals);
            Grid->addWidget(
                Label(Page, PartName(line, "value"), Text(ResultText(result, Format)), kValueLook),
                Row, kValue);
        }
        ++Row;
    }
    // The caption ends at the value column; it brings its own "=". Named as in the exercise
    // window, whose result lines these are.
    void result(std::size_t i) {
        const TResultLine& line = Exercise.Results[i];
        Grid->addWidget(
            Label(Page, IndexedName("resultCaption", i + 1), Text(line.Caption), kTextLook), Row,
            kCaption, 1, kValue, Qt::AlignRight | Qt::AlignVCenter);
        Grid->addWidget(Label(Page, IndexedName("resultValue", i + 1),
                              Text(ResultText(line, Format)), kValueLook),
                        Row++, kValue);
    }

    QWidget* Page;
    const TExercise& Exercise;
    const TNumberFormat& Format;
    QGridLayout* Grid;
    int Row = 0;
};

QLabel* FigureHeading(QWidget* page, const QString& name, const QString& text) {
    return Label(page, name, text, kSectionLook);
}

// The block diagram and the graphs, each under its heading; nothing for a task without them.
QVBoxLayout* Figures(QWidget* page, const TFigures& figures, const TNumberFormat& format) {
    auto* column = new QVBoxLayout;
    column->setSpacing(kRowGap);
    if (figures.Diagram) {
        column->addWidget(FigureHeading(page, QStringLiteral("diagramHeading"),
                                        QString::fromUtf8(kBlockDiagramName)));
        auto* diagram = new TBlockDiagramView(*figures.Diagram, format, kFigureMaxWidth, page);
        diagram->setObjectName(QStringLiteral("blockDiagram"));
        column->addWidget(diagram);
        column->addSpacing(kSectionGap - kRowGap);
    }
    for (std::size_t g = 0; g < figures.Graphs.size(); ++g) {
        const TGraph& graph = figures.Graphs[g];
        column->addWidget(
            FigureHeading(page, IndexedName("graphHeading", g + 1), Text(GraphHeading(graph))));
        auto* view = new TGraphView(graph, format, page);
        view->setObjectName(IndexedName("graph", g + 1));
        column->addWidget(view);
        column->addSpacing(kSectionGap - kRowGap);
    }
    column->addStretch();
    return column;
}

// The solution, and beside it its figures.
QHBoxLayout* Body(QWidget* page, const TExercise& exercise, const TNumberFormat& format) {
    auto* solution = new QVBoxLayout;
    solution->addLayout(TSolutionGrid(page, exercise, format).grid());
    solution->addStretch();
    auto* body = new QHBoxLayout;
    body->setSpacing(kFigureGap);
    body->addLayout(solution);
    body->addLayout(Figures(page, exercise.Figures, format));
    return body;
}

}  // namespace

TWorkedSolutionWindow::TWorkedSolutionWindow(const TExercise& exercise, const TNumberFormat& format,
                                             QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("workedSolutionWindow"));
    setWindowTitle(WorkedSolutionTitle(exercise.Number, exercise.Variant));
    PaintWindow(*this);
    // Shown over its exercise window, which waits unchanged until this one closes.
    setWindowModality(Qt::WindowModal);

    // Everything stands on one page that the window scrolls where a screen is too small.
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("page"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kRowGap);
    layout->addWidget(Label(page, QStringLiteral("title"), windowTitle(), kTitleLook));
    layout->addSpacing(kSectionGap - kRowGap);
    layout->addLayout(Body(page, exercise, format));
    layout->addSpacing(kSectionGap - kRowGap);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = MakeButton(page, QStringLiteral("closeButton"), kCloseText, {});
    close->setMinimumSize(kCloseButtonSize);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    page->adjustSize();
    resize(page->size());
    new TScreenFit(*this);
    close->setFocus();
}

}  // namespace drill
