#pragma once

#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include "engine/figure.h"
#include "engine/number_format.h"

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
    TGraphView(TGraph graph, TNumberFormat format, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Where the axes meet and the curve is drawn, and where in it the marked point stands.
    QRectF plotArea() const { return Plot; }
    QPointF markedPoint() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF at(double hours, double value) const;
    QRectF pointLabelRect() const;
    QRectF curveLabelRect() const;

    TGraph Graph;
    TNumberFormat Format;
    double ValueStart;  // above 0 where the value axis is cut
    double ValueEnd;
    // Written once, when made.
    QStringList TimeTicks;
    QStringList ValueTicks;
    QString PointText;
    QRectF Plot;
};

}  // namespace drill
