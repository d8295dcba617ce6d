#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "ui/look/look.h"

class QPainter;
class QWidget;

namespace drill {

// What the graph and the block diagram share: their type, colours and the drawing of the
// course's notation, where "_" puts the next character as a subscript ("T_α").

inline constexpr int kFigureTextPixels = 13;  // as the exercise window's task text, ticks too
// Lines and letters white on the window teal; the marked point yellow and shaped unlike any
// line, so that it stands out by its shape for every reader.
inline constexpr QRgb kFigureInk = kWhite;
inline constexpr QRgb kFigurePoint = kYellow;
inline constexpr QRgb kFigureGrid = qRgb(64, 160, 160);
inline constexpr QRgb kFigureBlockFill = qRgb(0, 102, 102);

QFont FigureFont();

// How a figure's words are measured and drawn, a run of plain text at a time (no "_"), at the
// figure's text size or its subscript size, in the figure's own coordinates.
class TFigureType {
public:
    virtual ~TFigureType() = default;
    virtual qreal advance(const QString& run, bool subscript) const = 0;
    virtual qreal ascent() const = 0;
    virtual qreal height() const = 0;  // of a line at the text size
    virtual void draw(QPainter& painter, QPointF baseline, const QString& run,
                      bool subscript) const = 0;
};

// A figure's colours and type: on screen, or black on white for print.
struct TFigureLook {
    QRgb Ink;
    QRgb Point;      // the marked point's fill
    QRgb PointEdge;  // and its edge
    QRgb Grid;
    QRgb BlockFill;
    QRgb Background;  // what the figure stands on
    const TFigureType* Type;
};

// White on the window teal in FigureFont().
const TFigureLook& ScreenFigureLook();

// A figure is a picture to a screen reader, which then reads its name and description.
void ExposeAsGraphic(QWidget& figure);

// Width and height of `text` as DrawNotation draws it.
QSizeF NotationSize(const TFigureType& type, const QString& text);
// Draws `text` with its top-left corner at `topLeft`.
void DrawNotation(QPainter& painter, const TFigureType& type, QPointF topLeft, const QString& text);
// The rectangle of `text` placed with `anchor` at the given point (Qt::AlignLeft … AlignBottom).
QRectF NotationRect(const TFigureType& type, const QString& text, QPointF at,
                    Qt::Alignment anchor);

}  // namespace drill
