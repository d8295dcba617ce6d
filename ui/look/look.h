#pragma once

#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <optional>
#include <span>
#include <string>

class QFont;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace drill {

// The background of every window, which also shows around and through every picture.
inline constexpr QRgb kWindowTeal = qRgb(0, 128, 128);

// The windows' text colours.
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kLime = qRgb(0, 255, 0);
inline constexpr QRgb kRed = qRgb(255, 0, 0);

// What stands behind a text where the teal alone would leave it hard to read (WCAG's 4.5:1 for
// text): the same teal darkened behind the task texts and the positive mark, and a light badge
// behind "ŠPATNĚ", whose red is deepened just enough to read on it (pure red on white is 4:1).
inline constexpr QRgb kDeepTeal = qRgb(0, 96, 96);
inline constexpr QRgb kLightBadge = qRgb(255, 255, 255);
inline constexpr QRgb kDeepRed = qRgb(204, 0, 0);
// The frame drawn inside a box, button or radio button that has the keyboard focus. Dark, as
// it must stand out both from the teal around a control and from a button's light face.
inline constexpr QRgb kFocusFrame = qRgb(0, 0, 0);
inline constexpr int kFocusFrameWidth = 2;

// Every window's own text size; controls without a size of their own use it.
inline constexpr int kWindowFontPixels = 11;

// A multi-line text box keeps its text this close to its border, less than Qt's 4 px: the
// task text boxes are laid out around their lines with this margin.
inline constexpr int kMemoTextMargin = 2;

struct TTextLook {
    int PixelSize;
    bool Bold;
    QRgb Colour;
};

// A face the texts can be set in, and how much to narrow it so that every line of text keeps
// within the room the windows' layout gives it.
struct TFace {
    const char* Family;
    int Stretch;  // percent, as QFont::setStretch takes it
};

// The faces to set the texts in, best first: Arial, then faces with its metrics or near them.
std::span<const TFace> InterfaceFaces();
// The first of InterfaceFaces() that this machine has.
const TFace& InterfaceFace();
QFont InterfaceFont(int pixelSize, bool bold = false);

void SetColour(QWidget& widget, QPalette::ColorRole role, QRgb colour);

// Teal background and the 11 px window font.
void PaintWindow(QWidget& window);

// A plain-text label that sizes itself to its text.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, TTextLook look,
                  QPoint place);
// Lime letters on deep teal, read-only but selectable and copyable; Tab moves on to the next
// control.
QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name, const QString& text, int pixelSize,
                         QRect place);
// Enter and Space both press a focused button.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text, QRect place);

// A colour drawn dimmed: halfway into the window's teal, for what no longer holds.
QRgb Dimmed(QRgb colour);
// A label's text, and its background unless `badge` is empty, in their colours or dimmed.
void PaintLabel(QLabel& label, QRgb text, std::optional<QRgb> badge, bool dimmed);
// Boxes, buttons and radio buttons draw kFocusFrame while they have the keyboard focus.
void ShowFocusFrame(QWidget& control);

// A text of the engine or the task data (UTF-8) as the windows show it.
inline QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }
// One of the program's own texts as a label or tooltip shows it: Czech non-breaking spaces
// (WithNonBreakingSpaces). Texts of the course itself are shown exactly as they are.
QString Typeset(const QString& text);
// The same as rich text, with the written notation's sub- and superscripts set (F₀, e^(−λt)):
// for a label whose text format is Qt::RichText.
QString TypesetRich(const QString& text);
// Rich text as a tooltip shows it: on one line while it is short, else wrapped at a reading
// width of about kToolTipCharacters average characters of the tooltip's font.
inline constexpr int kToolTipCharacters = 60;
QString ToolTipText(const QString& richText);

}  // namespace drill
