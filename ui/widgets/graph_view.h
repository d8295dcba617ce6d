#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "engine/figure.h"
#include "engine/numbers/number_format.h"
#include "ui/widgets/figure_painting.h"

namespace drill {

// A task's curve over time with its marked point, dashed guides from the point to both axes
// and a label with the point's values as the results write them; times named on the time axis
// (T_S) are marked there, or said to lie beyond it. A value axis that does not start at 0 is
// drawn cut, with a break mark near its foot. Drawn with vector strokes, so it stays
// sharp at every screen scale. Its accessible name and description say the same in words.
// Every number is written in the format it is made with.
class TGraphView : public QWidget {
    Q_OBJECT
public:
    // `look` must outlive the view.
    TGraphView(TGraph graph, TNumberFormat format, QWidget* parent = nullptr,
               const TFigureLook& look = ScreenFigureLook());

    QSize sizeHint() const override;
    // Where the axes meet and the curve is drawn, and where in it the marked point stands.
    QRectF plotArea() const { return Plot; }
    QPointF markedPoint() const;
    // Where a time and a value stand in the widget.
    QPointF at(double hours, double value) const;
    // Where the marked point's label is written: beside the point, clear of the curve, the
    // axes and the other labels.
    QRectF pointLabelRect() const;
    // Draws the graph in its own coordinates, as on screen or, in a print look, on paper.
    void paint(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF curveLabelRect() const;
    QPainterPath curvePath() const;
    // The label at the foot of a named time's dotted line.
    QRectF timeMarkLabelRect(const TFigureQuantity& mark) const;
    // The name of the marked point's time at the foot of its guide (T_α); none for "t".
    std::optional<QRectF> pointTimeNameRect() const;

    TGraph Graph;
    TNumberFormat Format;
    TFigureLook Look;
    double ValueStart;  // above 0 where the value axis is cut
    double ValueEnd;
    // Written once, when made.
    QStringList TimeTicks;
    QStringList ValueTicks;
    QString PointText;
    QRectF Plot;
};

}  // namespace drill
