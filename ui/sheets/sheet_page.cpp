/*
 * Stacks blocks down the pages, keeping in Y the top of the free space, and turns points and
 * millimetres into the PDF's units. startVariant() must come before the first place(), since it
 * opens a page and sets Y; finish() comes last, as a page is otherwise reported only when the next
 * one opens. Once the callback refuses a page, Stopped stays set and place() does nothing.
 */
#include "ui/sheets/sheet_page.h"

#include <QPainter>
#include <QPdfWriter>
#include <numeric>

#include "ui/sheets/sheet_context.h"

namespace drill {

namespace {

qreal PageTop() { return Millimetres(kTopMarginMm); }
qreal PageBottom() { return Millimetres(kPageHeightMm - kBottomMarginMm); }

}  // namespace

// An inch is 72 points or 25.4 mm, so 12 points make 12 * 1200 / 72 = 200 units.
qreal Points(qreal points) { return points * kSheetResolution / 72.0; }
qreal Millimetres(qreal millimetres) { return millimetres * kSheetResolution / 25.4; }
qreal TextWidth() { return Millimetres(kPageWidthMm - 2 * kSideMarginMm); }

qreal TSheetBlock::height() const {
    return std::accumulate(Rows.begin(), Rows.end(), qreal(0),
                           [](qreal sum, const TSheetRow& row) { return sum + row.Height; });
}

TSheetPages::TSheetPages(TSheetContext& context, QPainter* painter, QPdfWriter* writer,
                         std::function<bool()> pageDone)
    : Context(context),
      Painter(painter), Writer(writer), PageDone(std::move(pageDone)) {}

void TSheetPages::startVariant(std::function<QString(int)> runningHead) {
    RunningHead = std::move(runningHead);
    // newPage() raises this to 1, and a first page gets no running head.
    PageOfVariant = 0;
    newPage();
}

void TSheetPages::place(const TSheetBlock& block) {
    if (Stopped) return;
    const qreal height = block.height();
    // A block taller than a whole page goes on a page of its own and runs over its foot.
    if (Y + height > PageBottom() && Y > PageTop()) newPage();
    // newPage() may just have set Stopped.
    if (Stopped) return;
    for (const TSheetRow& row : block.Rows) {
        if (Painter && row.Paint) row.Paint(*Painter, QPointF(Millimetres(kSideMarginMm), Y));
        // Y moves on without a painter too, so that counting breaks pages where drawing does.
        Y += row.Height;
    }
}

void TSheetPages::finish() {
    if (AnyPage && !Stopped) pageFinished();
}

void TSheetPages::newPage() {
    if (AnyPage) {
        pageFinished();
        if (Stopped) return;
        // The PDF's first page is there once painting begins; only later ones are asked for.
        if (Painter) Writer->newPage();
    }
    AnyPage = true;
    ++PageOfVariant;
    Y = PageTop();
    if (PageOfVariant > 1 && RunningHead) {
        const TTextLine head =
            Context.line(RunningHead(PageOfVariant), TSheetFace::Italic, kSmallPoints);
        if (Painter)
            head.paint(*Painter, QPointF(Millimetres(kPageWidthMm - kSideMarginMm) - head.width(),
                                     Millimetres(kRunningHeadMm)));
    }
}

void TSheetPages::pageFinished() {
    if (PageDone && !PageDone()) Stopped = true;
}

}  // namespace drill
