#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>

class QFont;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace drill {

// Colours of the course material's windows.
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kLime = qRgb(0, 255, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);

// Every window's own text size; controls without a size of their own use it.
inline constexpr int kWindowFontPixels = 11;

// The windows were laid out with a classic Windows frame around them: sizes are outer
// sizes, and this is what the frame and title bar take of them.
inline constexpr QSize kClassicFrame{8, 34};

// A multi-line text box keeps its text this close to its border, as the old text boxes did.
inline constexpr int kMemoTextMargin = 2;

struct TTextLook {
    int PixelSize;
    bool Bold;
    QRgb Colour;
};

// The face the texts were designed in, then the installed faces with the nearest metrics.
const QStringList& InterfaceFontFamilies();
// The first of InterfaceFontFamilies() that this machine has.
QString InterfaceFontFamily();
QFont InterfaceFont(int pixelSize, bool bold = false);

// Title, object name, teal background, the 11 px window font, outer size and screen place.
void DressWindow(QWidget& window, const QString& name, QSize outerSize, QPoint position);

// A plain-text label that sizes itself to its text.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, TTextLook look,
                  QPoint place);
// Lime letters on teal, editable, Tab moves on to the next control.
QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name, const QString& text,
                         int pixelSize, QRect place);
// Enter and Space both press a focused button.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, QRect place);

}  // namespace drill
