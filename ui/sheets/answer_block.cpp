#include "ui/sheets/answer_block.h"

#include <QPainter>
#include <algorithm>
#include <optional>

#include "engine/result_symbol.h"
#include "engine/symbol_tex.h"
#include "engine/tex/tex_break.h"
#include "ui/look/look.h"
#include "ui/sheets/sheet_context.h"
#include "ui/sheets/key_figures.h"
#include "ui/sheets/sheet_headings.h"
#include "ui/sheets/task_block.h"

namespace drill {

namespace {

const char* const kGivenHeading = "Zadané hodnoty";
const char* const kStepsHeading = "Postup";
const char* const kResultsHeading = "Výsledky";

constexpr qreal kIndentMm = 6;
constexpr qreal kStepFormulaMm = 24;  // where a step's formula starts, after "1. krok"
constexpr qreal kGivenGapMm = 9;      // between two given numbers on a line
constexpr qreal kGapPoints = 4;
constexpr qreal kRowPaddingPoints = 3;
constexpr qreal kAfterTaskPoints = 14;
constexpr qreal kDotRadiusPoints = 0.6;

// Pieces set side by side on one baseline: text in a face, or a formula.
struct TPiece {
    std::optional<TTextLine> Text;
    TComposedFormula Formula = {};
    qreal Before = 0;  // room before it
    // A dot over the formula's middle: "≐" is "=" with a dot above, which neither face has
    // whole.
    bool DotAbove = false;

    qreal width() const { return Text ? Text->width() : Formula.Width; }
};

using TPieces = std::vector<TPiece>;

// A result as the exercise window accepts it, its number set bold and its unit after it.
QString UnitText(const TResultLine& line) { return Text(line.Unit).trimmed(); }
QString ValueText(const TResultLine& line) {
    QString written = Text(ResultText(line, kSheetNumbers));
    if (written.endsWith(Text(line.Unit))) written.chop(Text(line.Unit).size());
    return written.trimmed();
}

qreal Width(const TPieces& pieces) {
    qreal width = 0;
    for (const TPiece& piece : pieces) width += piece.Before + piece.width();
    return width;
}

// A row as high as what it holds, with a little room above and below.
TSheetRow PiecesRow(const TPieces& pieces, qreal indent) {
    qreal ascent = 0;
    qreal descent = 0;
    for (const TPiece& piece : pieces) {
        ascent = std::max(ascent, piece.Text ? piece.Text->ascent() : piece.Formula.Ascent);
        descent = std::max(descent, piece.Text ? Points(3) : piece.Formula.Descent);
    }
    const qreal padding = Points(kRowPaddingPoints);
    return {ascent + descent + 2 * padding,
            [pieces, indent, baseline = padding + ascent](QPainter& painter, QPointF topLeft) {
                qreal x = topLeft.x() + indent;
                for (const TPiece& piece : pieces) {
                    x += piece.Before;
                    const QPointF at(x, topLeft.y() + baseline);
                    if (piece.Text)
                        piece.Text->paint(painter, at);
                    else
                        piece.Formula.paint(painter, at, Qt::black);
                    if (piece.DotAbove) {
                        const qreal radius = Points(kDotRadiusPoints);
                        painter.save();
                        painter.setPen(Qt::NoPen);
                        painter.setBrush(Qt::black);
                        painter.drawEllipse(
                            at + QPointF(piece.width() / 2, -piece.Formula.Ascent - 2.2 * radius), radius, radius);
                        painter.restore();
                    }
                    x += piece.width();
                }
            }};
}

class TAnswer {
public:
    TAnswer(TSheetContext& context, const TExercise& exercise)
        : Context(context), Exercise(exercise), Gap(Points(kGapPoints)) {}

    TSheetBlock block() {
        Block.add(TaskHeading(Context, Exercise.Number));
        heading(kGivenHeading);
        given();
        heading(kStepsHeading);
        for (const TChoiceRow& row : Exercise.StepRows) step(row);
        heading(kResultsHeading);
        for (std::size_t i = 0; i < Exercise.Results.size(); ++i) result(i);
        AddKeyFigures(Block, Context, Exercise.Figures);
        Block.space(Points(kAfterTaskPoints));
        return std::move(Block);
    }

private:
    TPiece text(const QString& words, TSheetFace face = TSheetFace::Regular, qreal before = 0) {
        return {Context.line(words, face, kTextPoints), {}, before};
    }
    TPiece formula(const std::string& tex, qreal before = 0) {
        return {std::nullopt, Context.formula(tex, kTextPoints), before};
    }
    void heading(const char* words) {
        Block.add(PiecesRow({text(QString::fromUtf8(words), TSheetFace::Italic)}, 0));
    }
    // "N = 16", "λ₁ = 5 · 10⁻⁸ [1/h]", as many on a line as fit.
    void given() {
        const qreal indent = Millimetres(kIndentMm);
        TPieces line;
        for (const TChoiceRow& row : Exercise.ValueRows) {
            const TSymbol& symbol = row.Cells[row.Correct].Symbol;
            const std::string tex =
                row.SymbolIndex.empty() ? SymbolTex(symbol) : IndexedSymbolTex(symbol, row.SymbolIndex);
            TPieces item{formula(tex, line.empty() ? 0 : Millimetres(kGivenGapMm)),
                         text(QStringLiteral("= ") + Text(row.Caption), TSheetFace::Regular, Gap)};
            if (!line.empty() && indent + Width(line) + Width(item) > TextWidth()) {
                Block.add(PiecesRow(line, indent));
                line.clear();
                item.front().Before = 0;
            }
            line.insert(line.end(), item.begin(), item.end());
        }
        if (!line.empty()) Block.add(PiecesRow(line, indent));
    }
    // "1. krok   R_0 = ∜0,8 ≐ 0,9862 [1]", on two lines before its last "=" where one is too
    // wide.
    void step(const TChoiceRow& row) {
        const qreal indent = Millimetres(kIndentMm);
        const qreal formulaX = Millimetres(kStepFormulaMm);
        TPieces value;
        if (row.Worked.Result) {
            const TResultLine& result = Exercise.Results.at(*row.Worked.Result);
            TPiece equals = formula("=", Gap);
            // A rounded value is only nearly what the formula gives, as a textbook writes it.
            equals.DotAbove = !ResultTextIsExact(result);
            value = {equals,
                     text(ValueText(result), TSheetFace::Bold, Gap), text(UnitText(result), TSheetFace::Regular, Gap)};
        }
        TPiece caption = text(Text(row.Caption));
        TPiece worked = formula(row.Worked.Tex, formulaX - caption.width());
        TPieces whole{caption, worked};
        whole.insert(whole.end(), value.begin(), value.end());
        const std::optional<TTexLines> lines = BreakBeforeLastEquals(row.Worked.Tex);
        if (indent + Width(whole) <= TextWidth() || !lines) {
            Block.add(PiecesRow(whole, indent));
            return;
        }
        Block.add(PiecesRow({caption, formula(lines->First, formulaX - caption.width())}, indent));
        TPieces second{formula(lines->Second, formulaX + Millimetres(kIndentMm))};
        second.insert(second.end(), value.begin(), value.end());
        Block.add(PiecesRow(second, indent));
    }
    // "Pravděpodobnost bezporuchového provozu R_0 = 0,9862 [1]", the value as it is typed.
    void result(std::size_t i) {
        const TResultLine& line = Exercise.Results[i];
        TPieces pieces{text(Text(ResultName(line)))};
        if (const std::optional<std::string> symbol = ResultSymbolTex(Exercise, i))
            pieces.push_back(formula(*symbol, Gap));
        pieces.push_back(text(QStringLiteral("="), TSheetFace::Regular, Gap));
        pieces.push_back(text(ValueText(line), TSheetFace::Bold, Gap));
        pieces.push_back(text(UnitText(line), TSheetFace::Regular, Gap));
        Block.add(PiecesRow(pieces, Millimetres(kIndentMm)));
    }

    TSheetContext& Context;
    const TExercise& Exercise;
    const qreal Gap;
    TSheetBlock Block;
};

}  // namespace

TSheetBlock AnswerBlock(TSheetContext& context, const TExercise& exercise) {
    return TAnswer(context, exercise).block();
}

}  // namespace drill
