#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;
class QPdfWriter;

namespace drill {

class TSheetContext;

// The sheets are laid out in the PDF's own units at this resolution, fine enough that nothing
// is rounded visibly.
inline constexpr int kSheetResolution = 1200;
qreal Points(qreal points);
qreal Millimetres(qreal millimetres);

// A4 portrait with a textbook's margins.
inline constexpr qreal kPageWidthMm = 210;
inline constexpr qreal kPageHeightMm = 297;
inline constexpr qreal kSideMarginMm = 27;
inline constexpr qreal kTopMarginMm = 25;
inline constexpr qreal kBottomMarginMm = 22;
// The running head of a variant's later pages stands this far from the page's top.
inline constexpr qreal kRunningHeadMm = 15;
qreal TextWidth();

// A stripe of a page, drawn with its top-left corner where the page puts it.
struct TSheetRow {
    qreal Height = 0;
    std::function<void(QPainter&, QPointF)> Paint = {};
};

// A piece of a page that is never split across pages: a variant's heading, a task.
struct TSheetBlock {
    std::vector<TSheetRow> Rows;
    qreal height() const;
    void add(TSheetRow row) { Rows.push_back(std::move(row)); }
    void space(qreal height) { Rows.push_back({height, {}}); }
};

// Pages of one PDF filled block by block: a block that does not fit below the last one starts
// a new page of the same variant, which carries the variant's running head. Without a painter
// it only counts the pages, by the same rules.
class TSheetPages {
public:
    // `pageDone` is told of each finished page and returns false to stop.
    TSheetPages(TSheetContext& context, QPainter* painter, QPdfWriter* writer,
                std::function<bool()> pageDone);

    // The next variant begins on a page of its own; `runningHead` names its later pages (2, 3, …).
    void startVariant(std::function<QString(int page)> runningHead);
    void place(const TSheetBlock& block);
    // Finishes the last page.
    void finish();
    // A page was refused by `pageDone`: nothing more is drawn.
    bool stopped() const { return Stopped; }

private:
    void newPage();
    void pageFinished();

    TSheetContext& Context;
    QPainter* Painter;
    QPdfWriter* Writer;
    std::function<bool()> PageDone;
    std::function<QString(int)> RunningHead;
    bool AnyPage = false;
    bool Stopped = false;
    int PageOfVariant = 0;
    qreal Y = 0;
};

}  // namespace drill
