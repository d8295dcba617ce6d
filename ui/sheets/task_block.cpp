/*
 * Turns an exercise into one block for a student's sheet: heading, text, blank room and a row for
 * each result. TaskParagraphs() joins the exercise's lines into paragraphs, which TaskBlock() has
 * set to the text width. The result rows are measured together before any is added, because they
 * share the places of "=" and of the writing line. Each row's closure owns copies of what it
 * draws, since painting happens after TaskBlock() has returned.
 */
#include "ui/sheets/task_block.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <optional>

#include "engine/result_symbol.h"
#include "engine/numbers/typography.h"
#include "ui/look/look.h"
#include "ui/sheets/sheet_context.h"
#include "ui/sheets/sheet_headings.h"

namespace drill {

namespace {

constexpr qreal kWorkingRoomMm = 30;
constexpr qreal kAnswerLineMm = 45;  // at most; a long name leaves it shorter
constexpr qreal kResultRowPoints = 22;
constexpr qreal kResultBaselinePoints = 16;
constexpr qreal kGapPoints = 4;
constexpr qreal kAfterTaskPoints = 12;

// One result: "Pravděpodobnost bezporuchového provozu R_0 = ________ [1]".
struct TResultParts {
    TTextLine Name;
    TComposedFormula Symbol;
    TTextLine Equals;
    TTextLine Unit;
    // From the name's start to the symbol's end, with the gap between them.
    qreal lead() const { return Name.width() + Points(kGapPoints) + Symbol.Width; }
};

}  // namespace

QStringList TaskParagraphs(const TExercise& exercise) {
    // Starts with one empty paragraph, so that last() is there to add to. The lines "", "a", "b",
    // "", "", "c", "" give "a b" and "c": a blank line opens a new paragraph only if the last one
    // has text.
    QStringList paragraphs{QString()};
    for (const std::string& line : exercise.TaskText) {
        const QString text = Text(line).simplified();
        if (text.isEmpty()) {
            if (!paragraphs.constLast().isEmpty()) paragraphs << QString();
            continue;
        }
        QString& paragraph = paragraphs.last();
        if (!paragraph.isEmpty()) paragraph += QLatin1Char(' ');
        paragraph += text;
    }
    // Left over from a closing blank line, or from a text without words, which gives an empty
    // list.
    if (paragraphs.constLast().isEmpty()) paragraphs.removeLast();
    // Done on the joined text, so that a blank where two lines met is seen too; simplified() above
    // would have turned non-breaking spaces back into plain ones.
    for (QString& paragraph : paragraphs)
        paragraph = QString::fromStdString(WithNonBreakingSpaces(paragraph.toStdString()));
    return paragraphs;
}

TSheetBlock TaskBlock(TSheetContext& context, const TExercise& exercise) {
    TSheetBlock block;
    block.add(TaskHeading(context, exercise.Number));
    for (const QString& text : TaskParagraphs(exercise)) {
        const TParagraph paragraph =
            context.paragraph(text, TSheetFace::Regular, kTextPoints, TextWidth());
        block.add({paragraph.height(), [paragraph](QPainter& painter, QPointF topLeft) {
                       paragraph.paint(painter, topLeft);
                   }});
    }
    // The room is part of the block, so a page break cannot part it from the task or the answers.
    block.space(Millimetres(kWorkingRoomMm));

    std::vector<TResultParts> results;
    for (std::size_t i = 0; i < exercise.Results.size(); ++i) {
        const TResultLine& line = exercise.Results[i];
        const std::optional<std::string> symbol = ResultSymbolTex(exercise, i);
        results.push_back({context.line(Text(ResultName(line)), TSheetFace::Regular, kTextPoints),
                           symbol ? context.formula(*symbol, kTextPoints) : TComposedFormula{},
                           context.line(QStringLiteral("="), TSheetFace::Regular, kTextPoints),
                           context.line(Text(line.Unit).trimmed(), TSheetFace::Regular, kTextPoints)});
    }
    // The names and symbols end at one "=", so that the lines to write on stand in a column.
    qreal lead = 0;
    // The widest unit, for which the common line end leaves room in every row.
    qreal unit = 0;
    for (const TResultParts& parts : results) {
        lead = std::max(lead, parts.lead());
        unit = std::max(unit, parts.Unit.width());
    }
    const qreal gap = Points(kGapPoints);
    const qreal equalsX = lead + gap;
    const qreal lineX = equalsX + results.front().Equals.width() + gap;
    // If the line starts at 100 mm and the widest unit takes 10 mm, 45 mm would end at 145 mm, but
    // 156 - 10 - 1.4 = 144.6 mm is less and wins.
    const qreal lineEnd = std::min(lineX + Millimetres(kAnswerLineMm), TextWidth() - unit - gap);
    for (const TResultParts& parts : results) {
        block.add({Points(kResultRowPoints), [parts, equalsX, lineX, lineEnd, gap](
                                                 QPainter& painter, QPointF topLeft) {
                       const qreal baseline = topLeft.y() + Points(kResultBaselinePoints);
                       const qreal x = topLeft.x();
                       // Set back by this row's own lead, so that its symbol ends one gap before
                       // "=" and shorter names start further right.
                       const qreal name = x + equalsX - gap - parts.lead();
                       parts.Name.paint(painter, QPointF(name, baseline));
                       parts.Symbol.paint(painter,
                                          QPointF(name + parts.Name.width() + gap, baseline),
                                          Qt::black);
                       parts.Equals.paint(painter, QPointF(x + equalsX, baseline));
                       painter.save();
                       painter.setPen(QPen(Qt::black, WritingLineWidth()));
                       painter.drawLine(QPointF(x + lineX, baseline + Points(2)),
                                        QPointF(x + lineEnd, baseline + Points(2)));
                       painter.restore();
                       parts.Unit.paint(painter, QPointF(x + lineEnd + gap, baseline));
                   }});
    }
    block.space(Points(kAfterTaskPoints));
    return block;
}

}  // namespace drill
