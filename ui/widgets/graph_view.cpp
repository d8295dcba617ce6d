#include "ui/widgets/graph_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <array>
#include <utility>

#include "engine/figure_words.h"
#include "ui/widgets/figure_painting.h"

namespace drill {

namespace {

constexpr QSize kGraphSize{460, 250};
// Room above the top of the value axis, for a label over a point near it: over a point at
// R = 0,99 (a guaranteed time's α), whose curve leaves no room beside it below.
constexpr qreal kHeadroom = 30;
constexpr qreal kTickLength = 4;
constexpr qreal kGap = 4;       // between a line and the text that belongs to it
constexpr qreal kLabelGap = 8;  // between the marked point and its label
// How many times kLabelGap the point's label may move away from the point, along the diagonal
// of its corner, to find room clear of the curve.
constexpr int kLabelSteps = 8;
constexpr qreal kPointRadius = 6;
constexpr int kCurveSamples = 240;
constexpr qreal kCurveWidth = 2;
// The break of a cut value axis: two short slanted strokes this far above its foot.
constexpr qreal kBreakHeight = 10;
constexpr qreal kBreakHalfWidth = 5;
constexpr qreal kBreakGap = 4;

// Thin lines on the middle of a pixel, so that they cover whole pixels at every scale.
qreal Crisp(qreal coordinate) { return std::floor(coordinate) + 0.5; }

QPen Pen(QRgb colour, qreal width = 1, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen{QColor(colour), width, style, Qt::FlatCap, Qt::RoundJoin};
    return pen;
}

}  // namespace

TGraphView::TGraphView(TGraph graph, TNumberFormat format, QWidget* parent, const TFigureLook& look)
    : QWidget(parent),
      Graph(std::move(graph)),
      Format(std::move(format)),
      Look(look),
      ValueStart(ValueAxisStart(Graph)),
      ValueEnd(ValueAxisEnd(Graph)) {
    ExposeAsGraphic(*this);
    setAccessibleName(Text(GraphName(Graph)));
    setAccessibleDescription(Text(GraphDescription(Graph, Format)));
    for (const double tick : AxisTicks(0, Graph.End))
        TimeTicks << Text(TickText(tick, 0, Graph.End, Format));
    for (const double tick : AxisTicks(ValueStart, ValueEnd))
        ValueTicks << Text(TickText(tick, ValueStart, ValueEnd, Format));
    PointText = Text(PointLabel(Graph, Format));

    const TFigureType& text = *Look.Type;
    qreal widest = 0;
    for (const QString& label : ValueTicks) widest = qMax(widest, text.advance(label, false));
    const qreal left = std::ceil(widest + kGap + kTickLength);
    const qreal top = std::ceil(NotationSize(text, Text(Graph.ValueTitle)).height() + 2 * kGap);
    const qreal right = std::ceil(text.advance(TimeTicks.constLast(), false) / 2 + kGap);
    const qreal bottom = std::ceil(kTickLength + kGap + text.height() + kGap +
                                   NotationSize(text, Text(TimeAxisTitle())).height());
    Plot = QRectF(QPointF(left, top),
                  QPointF(kGraphSize.width() - right, kGraphSize.height() - bottom));
    setFixedSize(sizeHint());
}

QSize TGraphView::sizeHint() const { return kGraphSize; }

QPointF TGraphView::at(double hours, double value) const {
    return {Plot.left() + Plot.width() * hours / Graph.End,
            Plot.bottom() -
                (Plot.height() - kHeadroom) * (value - ValueStart) / (ValueEnd - ValueStart)};
}

QPointF TGraphView::markedPoint() const {
    const double hours = Graph.Time.Number.Value;
    return at(hours, CurveValue(Graph, hours));
}

QRectF TGraphView::curveLabelRect() const {
    const QString name = Text(CurveName(Graph));
    const QPointF end = at(Graph.End, CurveValue(Graph, Graph.End));
    const QRectF above = NotationRect(*Look.Type, name, end + QPointF(-kGap, -kLabelGap),
                                      Qt::AlignRight | Qt::AlignBottom);
    if (Plot.contains(above)) return above;
    return NotationRect(*Look.Type, name, end + QPointF(-kGap, kLabelGap),
                        Qt::AlignRight | Qt::AlignTop);
}

QPainterPath TGraphView::curvePath() const {
    QPainterPath curve(at(0, CurveValue(Graph, 0)));
    for (int i = 1; i <= kCurveSamples; ++i) {
        const double hours = Graph.End * i / kCurveSamples;
        curve.lineTo(at(hours, CurveValue(Graph, hours)));
    }
    return curve;
}

QRectF TGraphView::timeMarkLabelRect(const TFigureQuantity& mark) const {
    const QString label = Text(TimeMarkLabel(Graph, mark, Format));
    const qreal x = Crisp(at(mark.Number.Value, 0).x());
    const qreal bottom = Crisp(Plot.bottom());
    const QRectF right = NotationRect(*Look.Type, label, QPointF(x + kGap, bottom - kGap),
                                      Qt::AlignLeft | Qt::AlignBottom);
    if (right.right() <= Plot.right()) return right;
    return NotationRect(*Look.Type, label, QPointF(x - kGap, bottom - kGap),
                        Qt::AlignRight | Qt::AlignBottom);
}

std::optional<QRectF> TGraphView::pointTimeNameRect() const {
    // "t" would only repeat the time axis's title.
    if (!Graph.Time.Name || Graph.Time.Name->Written == Symbol(TSymbol{"t"}).Written)
        return std::nullopt;
    return NotationRect(*Look.Type, Text(Graph.Time.Name->Written),
                        QPointF(markedPoint().x() + kGap, Crisp(Plot.bottom()) - kGap),
                        Qt::AlignLeft | Qt::AlignBottom);
}

// Beside the point in the corner the falling curve leaves free: above and to the right, or
// below and to the left; the other corners where those leave the plot. Where the curve still
// runs through the nearest place (a steep curve, a long label), the label moves away from the
// point along its corner's diagonal, which keeps it off the point's guides too.
QRectF TGraphView::pointLabelRect() const {
    const QPointF p = markedPoint();
    const std::array<std::pair<QPointF, Qt::Alignment>, 4> corners{{
        {{1, -1}, Qt::AlignLeft | Qt::AlignBottom},
        {{-1, 1}, Qt::AlignRight | Qt::AlignTop},
        {{1, 1}, Qt::AlignLeft | Qt::AlignTop},
        {{-1, -1}, Qt::AlignRight | Qt::AlignBottom},
    }};
    // The curve as drawn, widened by a gap on each side: a label that touches it looks crossed.
    QPainterPathStroker stroker;
    stroker.setWidth(kCurveWidth + 2 * kGap);
    const QPainterPath curve = stroker.createStroke(curvePath());
    QList<QRectF> others{curveLabelRect()};
    if (const auto name = pointTimeNameRect()) others << *name;
    for (const TFigureQuantity& mark : Graph.TimeMarks)
        if (!BeyondRange(Graph, mark)) others << timeMarkLabelRect(mark);
    const QRectF inside = Plot.adjusted(kGap, kGap, -kGap, -kGap);
    const auto clear = [&](const QRectF& place) {
        if (!inside.contains(place) || curve.intersects(place)) return false;
        return std::none_of(others.begin(), others.end(),
                            [&place](const QRectF& other) { return place.intersects(other); });
    };
    for (int step = 1; step <= kLabelSteps; ++step)
        for (const auto& [direction, anchor] : corners) {
            const QRectF place =
                NotationRect(*Look.Type, PointText, p + direction * (kLabelGap * step), anchor);
            if (clear(place)) return place;
        }
    return NotationRect(*Look.Type, PointText, p + corners[0].first * kLabelGap, corners[0].second);
}

void TGraphView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
}

void TGraphView::paint(QPainter& painter) const {
    const TFigureType& text = *Look.Type;
    const qreal left = Crisp(Plot.left());
    const qreal bottom = Crisp(Plot.bottom());

    // Grid and ticks, with their numbers.
    const std::vector<double> times = AxisTicks(0, Graph.End);
    for (std::size_t i = 0; i < times.size(); ++i) {
        const qreal x = Crisp(at(times[i], 0).x());
        if (i > 0) {
            painter.setPen(Pen(Look.Grid));
            painter.drawLine(QPointF(x, at(0, ValueEnd).y()), QPointF(x, bottom));
        }
        painter.setPen(Pen(Look.Ink));
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + kTickLength));
        const qreal width = text.advance(TimeTicks[qsizetype(i)], false);
        text.draw(painter, QPointF(x - width / 2, bottom + kTickLength + kGap + text.ascent()),
                  TimeTicks[qsizetype(i)], false);
    }
    const std::vector<double> values = AxisTicks(ValueStart, ValueEnd);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const qreal y = Crisp(at(0, values[i]).y());
        if (i > 0) {
            painter.setPen(Pen(Look.Grid));
            painter.drawLine(QPointF(left, y), QPointF(Plot.right(), y));
        }
        painter.setPen(Pen(Look.Ink));
        painter.drawLine(QPointF(left - kTickLength, y), QPointF(left, y));
        const QString& label = ValueTicks[qsizetype(i)];
        text.draw(painter,
                  QPointF(left - kTickLength - kGap - text.advance(label, false),
                          y - text.height() / 2 + text.ascent()),
                  label, false);
    }

    // Axes and their titles.
    painter.setPen(Pen(Look.Ink));
    painter.drawLine(QPointF(left, at(0, ValueEnd).y()), QPointF(left, bottom));
    painter.drawLine(QPointF(left, bottom), QPointF(Plot.right(), bottom));
    if (ValueStart > 0) {
        // The axis is interrupted between two parallel strokes, as a cut axis is drawn.
        const qreal y = bottom - kBreakHeight;
        painter.fillRect(QRectF(left - 1, y - kBreakGap / 2, 2, kBreakGap),
                         QColor(Look.Background));
        for (const qreal dy : {-kBreakGap / 2, kBreakGap / 2})
            painter.drawLine(QPointF(left - kBreakHalfWidth, y + dy + kBreakHalfWidth / 2),
                             QPointF(left + kBreakHalfWidth, y + dy - kBreakHalfWidth / 2));
    }
    DrawNotation(painter, text, QPointF(0, 0), Text(Graph.ValueTitle));
    const QString timeTitle = Text(TimeAxisTitle());
    DrawNotation(painter, text,
                 NotationRect(text, timeTitle, QPointF(Plot.right(), height()),
                              Qt::AlignRight | Qt::AlignBottom)
                     .topLeft(),
                 timeTitle);

    // The curve.
    painter.save();
    painter.setClipRect(Plot.adjusted(0, -kCurveWidth, 0, 0));
    painter.setPen(Pen(Look.Ink, kCurveWidth));
    painter.drawPath(curvePath());
    painter.restore();
    DrawNotation(painter, text, curveLabelRect().topLeft(), Text(CurveName(Graph)));

    // Times named on the axis: a dotted line up to the curve and the name beside it.
    for (const TFigureQuantity& mark : Graph.TimeMarks) {
        const QString label = Text(TimeMarkLabel(Graph, mark, Format));
        // Beside the time axis's title, out of the way of everything in the plot.
        if (BeyondRange(Graph, mark)) {
            DrawNotation(painter, text,
                         NotationRect(text, label, QPointF(Plot.left(), height()),
                                      Qt::AlignLeft | Qt::AlignBottom)
                             .topLeft(),
                         label);
            continue;
        }
        const QPointF top = at(mark.Number.Value, CurveValue(Graph, mark.Number.Value));
        const qreal x = Crisp(top.x());
        painter.setPen(Pen(Look.Ink, 1, Qt::DotLine));
        painter.drawLine(QPointF(x, top.y()), QPointF(x, bottom));
        painter.setPen(Pen(Look.Ink));
        DrawNotation(painter, text, timeMarkLabelRect(mark).topLeft(), label);
    }

    // The marked point: dashed guides to both axes, a diamond, its label, and the name of its
    // time at the foot of its guide when the time has one (T_α).
    const QPointF point = markedPoint();
    painter.setPen(Pen(Look.Ink, 1, Qt::DashLine));
    painter.drawLine(QPointF(Crisp(point.x()), point.y()), QPointF(Crisp(point.x()), bottom));
    painter.drawLine(QPointF(point.x(), Crisp(point.y())), QPointF(left, Crisp(point.y())));
    painter.setPen(Pen(Look.Ink));
    if (const auto name = pointTimeNameRect())
        DrawNotation(painter, text, name->topLeft(), Text(Graph.Time.Name->Written));
    DrawNotation(painter, text, pointLabelRect().topLeft(), PointText);
    const QPolygonF diamond{{point.x(), point.y() - kPointRadius},
                            {point.x() + kPointRadius, point.y()},
                            {point.x(), point.y() + kPointRadius},
                            {point.x() - kPointRadius, point.y()}};
    painter.setPen(Pen(Look.PointEdge, 1.5));
    painter.setBrush(QColor(Look.Point));
    painter.drawPolygon(diamond);
}

}  // namespace drill
