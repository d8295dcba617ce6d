/*
 * Builds the rows that stand above tasks: the course and title of a sheet or key, the name and
 * date lines, the running heads and a task's subheading. Texts are measured at once through the
 * context, while drawing waits in closures that run when a page places the row, so each closure
 * holds copies of its measured lines. Sheet and key share one two-row heading and differ in the
 * title and in what follows it.
 */
#include "ui/sheets/sheet_headings.h"

#include <QPainter>
#include <QPen>

#include "ui/sheets/sheet_context.h"

namespace drill {

namespace {

const char* const kCourse = "Spolehlivost a diagnostika";
const char* const kSheetTitle = "Sériové systémy – varianta %1";
const char* const kKeyTitle = "Řešení – varianta %1";
const char* const kSheetRunningHead = "varianta %1 – list %2";
const char* const kKeyRunningHead = "řešení – varianta %1 – list %2";
const char* const kTaskHeading = "Zadání %1";
const char* const kName = "Jméno:";
const char* const kDate = "Datum:";

constexpr qreal kDateLineMm = 38;  // the name's line takes the rest of the width
constexpr qreal kLabelGapMm = 2;
constexpr qreal kFieldGapMm = 10;

// The patterns are UTF-8 literals, so they go through fromUtf8() before arg() puts the number in
// place of %1.
QString Filled(const char* pattern, int number) { return QString::fromUtf8(pattern).arg(number); }

// One line of text at the top of a row `rowPoints` high, its baseline `baselinePoints` down.
TSheetRow TextRow(TSheetContext& context, const QString& text, TSheetFace face, qreal points,
                  qreal rowPoints, qreal baselinePoints) {
    const TTextLine line = context.line(text, face, points);
    return {Points(rowPoints), [line, baselinePoints](QPainter& painter, QPointF topLeft) {
                line.paint(painter, topLeft + QPointF(0, Points(baselinePoints)));
            }};
}

// Two rows, 16 and 26 points high: with the 30-point name row and 8 points of space a sheet's
// heading takes 80 points, a key's 50.
TSheetBlock Heading(TSheetContext& context, const QString& title) {
    TSheetBlock block;
    block.add(TextRow(context, QString::fromUtf8(kCourse), TSheetFace::Italic, kSmallPoints, 16, 9));
    block.add(TextRow(context, title, TSheetFace::Bold, kTitlePoints, 26, 17));
    return block;
}

}  // namespace

qreal WritingLineWidth() { return Points(0.5); }

TSheetBlock SheetHeading(TSheetContext& context, int variant) {
    TSheetBlock block = Heading(context, Filled(kSheetTitle, variant));
    const TTextLine name = context.line(QString::fromUtf8(kName), TSheetFace::Regular, kTextPoints);
    const TTextLine date = context.line(QString::fromUtf8(kDate), TSheetFace::Regular, kTextPoints);
    block.add({Points(30), [name, date](QPainter& painter, QPointF topLeft) {
                   const qreal baseline = topLeft.y() + Points(20);
                   // Laid out from the right edge inwards: in a text width of 156 mm the date's
                   // line runs from 118 to 156 mm and its label ends at 116 mm; the name's line
                   // ends 10 mm before that label.
                   const qreal right = topLeft.x() + TextWidth();
                   const qreal dateLine = right - Millimetres(kDateLineMm);
                   const qreal dateLabel = dateLine - Millimetres(kLabelGapMm) - date.width();
                   const qreal nameLine = topLeft.x() + name.width() + Millimetres(kLabelGapMm);
                   name.paint(painter, QPointF(topLeft.x(), baseline));
                   date.paint(painter, QPointF(dateLabel, baseline));
                   // The painter is shared with the rows that follow, so the pen is put back after
                   // the two lines.
                   painter.save();
                   painter.setPen(QPen(Qt::black, WritingLineWidth()));
                   const qreal y = baseline + Points(2);
                   painter.drawLine(QPointF(nameLine, y),
                                    QPointF(dateLabel - Millimetres(kFieldGapMm), y));
                   painter.drawLine(QPointF(dateLine, y), QPointF(right, y));
                   painter.restore();
               }});
    block.space(Points(8));
    return block;
}

TSheetBlock KeyHeading(TSheetContext& context, int variant) {
    TSheetBlock block = Heading(context, Filled(kKeyTitle, variant));
    block.space(Points(8));
    return block;
}

QString SheetRunningHead(int variant, int page) {
    // arg() fills the lowest-numbered place first, so the variant must come before the page.
    return QString::fromUtf8(kSheetRunningHead).arg(variant).arg(page);
}

QString KeyRunningHead(int variant, int page) {
    return QString::fromUtf8(kKeyRunningHead).arg(variant).arg(page);
}

// A row and not a block, so that the caller can keep it in one block with the task's text.
TSheetRow TaskHeading(TSheetContext& context, int task) {
    return TextRow(context, Filled(kTaskHeading, task), TSheetFace::Bold, kTaskHeadingPoints, 22, 15);
}

}  // namespace drill
