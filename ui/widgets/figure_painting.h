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

// A figure is a picture to a screen reader, which then reads its name and description.
void ExposeAsGraphic(QWidget& figure);

// Width and height of `text` as DrawNotation draws it.
QSizeF NotationSize(const QFont& font, const QString& text);
// Draws `text` with its top-left corner at `topLeft`.
void DrawNotation(QPainter& painter, QPointF topLeft, const QString& text);
// The rectangle of `text` placed with `anchor` at the given point (Qt::AlignLeft … AlignBottom).
QRectF NotationRect(const QFont& font, const QString& text, QPointF at, Qt::Alignment anchor);

}  // namespace drill
