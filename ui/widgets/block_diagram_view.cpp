#include "ui/widgets/block_diagram_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <utility>
#include <vector>

#include "engine/figure_words.h"
#include "ui/widgets/figure_painting.h"

namespace drill {

namespace {

constexpr qreal kLead = 24;          // the input and output lines outside the boundary
constexpr qreal kBoundaryPadding = 12;
constexpr qreal kBlockPadding = 8;   // around a block's text
constexpr qreal kBlockGap = 18;      // the connection between two blocks
constexpr qreal kEllipsisWidth = 30;
constexpr qreal kGap = 6;
constexpr qreal kBracket = 5;
constexpr qreal kArrow = 5;
constexpr const char* kEllipsis = "…";
constexpr const char* kSystemJoin = ";   ";

qreal Crisp(qreal coordinate) { return std::floor(coordinate) + 0.5; }

QString CountText(const TBlockGroup& group, const TNumberFormat& format) {
    return Text(ChainCountText(group) + ", " + QuantityText(group.Known, format).Written);
}

}  // namespace

TBlockDiagramView::TBlockDiagramView(TBlockDiagram diagram, TNumberFormat format, int maxWidth,
                                     QWidget* parent, const TFigureLook& look)
    : QWidget(parent),
      Diagram(std::move(diagram)),
      Format(std::move(format)),
      Look(look),
      Counted(false) {
    ExposeAsGraphic(*this);
    setAccessibleName(QString::fromUtf8(kBlockDiagramName));
    setAccessibleDescription(Text(BlockDiagramDescription(Diagram, Format)));
    QStringList system;
    for (const TFigureQuantity& quantity : Diagram.System)
        system << Text(QuantityText(quantity, Format).Written);
    SystemText = system.join(QString::fromUtf8(kSystemJoin));

    const TFigureType& font = *Look.Type;
    LineHeight = std::ceil(NotationSize(font, QStringLiteral("X_X")).height());
    qsizetype lines = 1;
    for (const TBlockGroup& group : Diagram.Groups) {
        lines = qMax<qsizetype>(lines, group.EachDrawn ? 1 : 2);
        Counted = Counted || group.EachDrawn;
    }
    BlockHeight = qreal(lines) * LineHeight + 2 * kBlockPadding;
    ChainTop = LineHeight + kGap + kBoundaryPadding;
    const qreal chainBottom =
        ChainTop + BlockHeight + (Counted ? kGap + kBracket + LineHeight : 0);

    const qreal whole = chainWidth(layOut(1e9)) + 2 * (kLead + kBoundaryPadding);
    const qreal width = qMax(qMin(whole, qreal(maxWidth)), NotationSize(font, SystemText).width());
    Size = QSize(qCeil(width), qCeil(chainBottom + kBoundaryPadding + 1));
    setFixedSize(Size);
}

QSize TBlockDiagramView::sizeHint() const { return Size; }

QList<TBlockDiagramView::TBlock> TBlockDiagramView::layOut(qreal width) const {
    const TFigureType& font = *Look.Type;
    std::vector<int> shown;
    for (const TBlockGroup& group : Diagram.Groups) shown.push_back(group.EachDrawn ? group.Count : 1);

    const auto build = [&] {
        QList<TBlock> blocks;
        qreal x = kLead + kBoundaryPadding;
        for (std::size_t g = 0; g < Diagram.Groups.size(); ++g) {
            const TBlockGroup& group = Diagram.Groups[g];
            const QStringList lines =
                group.EachDrawn ? QStringList{Text(group.Known.Name->Written)}
                                : QStringList{Text(GroupBlockText(group)),
                                              Text(QuantityText(group.Known, Format).Written)};
            qreal textWidth = 0;
            for (const QString& line : lines)
                textWidth = qMax(textWidth, NotationSize(font, line).width());
            const qreal blockWidth = std::ceil(textWidth + 2 * kBlockPadding);
            const int count = shown[g];
            const bool cut = group.EachDrawn && count < group.Count;
            for (int i = 0; i < count; ++i) {
                const bool ellipsis = cut && i == count - 1;
                if (!blocks.isEmpty()) x += kBlockGap + (ellipsis ? kEllipsisWidth : 0);
                blocks.append({QRectF(x, ChainTop, blockWidth, BlockHeight), lines, ellipsis,
                               int(g)});
                x += blockWidth;
            }
        }
        return blocks;
    };
    QList<TBlock> blocks = build();
    // The widest group drawn block by block gives up blocks before its last one first.
    while (chainWidth(blocks) + 2 * (kLead + kBoundaryPadding) > width) {
        std::size_t widest = shown.size();
        for (std::size_t g = 0; g < shown.size(); ++g)
            if (Diagram.Groups[g].EachDrawn && shown[g] > 2 &&
                (widest == shown.size() || shown[g] > shown[widest]))
                widest = g;
        if (widest == shown.size()) break;
        --shown[widest];
        blocks = build();
    }
    return blocks;
}

qreal TBlockDiagramView::chainWidth(const QList<TBlock>& blocks) const {
    if (blocks.isEmpty()) return 0;
    return blocks.constLast().Place.right() - blocks.constFirst().Place.left();
}

void TBlockDiagramView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
}

void TBlockDiagramView::paint(QPainter& painter) const {
    const TFigureType& font = *Look.Type;
    const QList<TBlock> blocks = layOut(width());
    if (blocks.isEmpty()) return;
    const qreal middle = Crisp(ChainTop + BlockHeight / 2);
    const qreal boundaryRight = blocks.constLast().Place.right() + kBoundaryPadding;
    const QPen ink(QColor(Look.Ink), 1);

    // What is known of the whole system, above its boundary.
    painter.setPen(ink);
    DrawNotation(painter, font, QPointF(kLead, 0), SystemText);
    painter.setPen(QPen(QColor(Look.Ink), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(Crisp(kLead), Crisp(LineHeight + kGap)),
                            QPointF(Crisp(boundaryRight), Crisp(height() - 1))));

    // Input, connections and output with its arrow.
    painter.setPen(ink);
    painter.drawLine(QPointF(0, middle), QPointF(blocks.constFirst().Place.left(), middle));
    for (qsizetype i = 1; i < blocks.size(); ++i) {
        const qreal from = blocks[i - 1].Place.right();
        const qreal to = blocks[i].Place.left();
        if (!blocks[i].EllipsisBefore) {
            painter.drawLine(QPointF(from, middle), QPointF(to, middle));
            continue;
        }
        const QString ellipsis = QString::fromUtf8(kEllipsis);
        const QRectF place = NotationRect(font, ellipsis, QPointF((from + to) / 2, middle),
                                          Qt::AlignHCenter | Qt::AlignVCenter);
        painter.drawLine(QPointF(from, middle), QPointF(place.left() - kGap / 2, middle));
        painter.drawLine(QPointF(place.right() + kGap / 2, middle), QPointF(to, middle));
        DrawNotation(painter, font, place.topLeft(), ellipsis);
    }
    const qreal end = width() - 1;
    painter.drawLine(QPointF(blocks.constLast().Place.right(), middle), QPointF(end, middle));
    painter.setBrush(QColor(Look.Ink));
    painter.drawPolygon(QPolygonF{{end, middle},
                                  {end - 2 * kArrow, middle - kArrow},
                                  {end - 2 * kArrow, middle + kArrow}});

    // The blocks with their texts.
    for (const TBlock& block : blocks) {
        painter.setPen(QPen(QColor(Look.Ink), 1.5));
        painter.setBrush(QColor(Look.BlockFill));
        const QRectF place(QPointF(Crisp(block.Place.left()), Crisp(block.Place.top())),
                           QPointF(Crisp(block.Place.right()), Crisp(block.Place.bottom())));
        painter.drawRect(place);
        const qreal top = place.center().y() - qreal(block.Lines.size()) * LineHeight / 2;
        for (qsizetype l = 0; l < block.Lines.size(); ++l) {
            const QRectF line = NotationRect(font, block.Lines[l],
                                             QPointF(place.center().x(), top + qreal(l) * LineHeight),
                                             Qt::AlignHCenter | Qt::AlignTop);
            DrawNotation(painter, font, line.topLeft(), block.Lines[l]);
        }
    }

    // Under a group drawn block by block: a bracket over its span and its count.
    for (std::size_t g = 0; g < Diagram.Groups.size(); ++g) {
        if (!Diagram.Groups[g].EachDrawn) continue;
        qreal from = width();
        qreal to = 0;
        for (const TBlock& block : blocks) {
            if (block.Group != int(g)) continue;
            from = qMin(from, block.Place.left());
            to = qMax(to, block.Place.right());
        }
        const qreal top = Crisp(ChainTop + BlockHeight + kGap);
        painter.setPen(ink);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF{{Crisp(from), top},
                                       {Crisp(from), top + kBracket},
                                       {Crisp(to), top + kBracket},
                                       {Crisp(to), top}});
        const QString count = CountText(Diagram.Groups[g], Format);
        const QRectF place = NotationRect(font, count, QPointF((from + to) / 2, top + kBracket),
                                          Qt::AlignHCenter | Qt::AlignTop);
        DrawNotation(painter, font, place.topLeft(), count);
    }
}

}  // namespace drill
