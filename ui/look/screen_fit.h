#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QScrollBar;
class QString;
class QWidget;

namespace drill {

// The windows' sizes and places are laid out as outer sizes, frame and title bar included, so
// that a window takes the same room on every desktop. This is the frame those sizes include;
// the client area, which holds the controls, is the outer size less it.
inline constexpr QSize kWindowFrame{8, 34};

// Object name and title, teal background and the window font (PaintWindow), the client size
// that `outerSize` leaves inside kWindowFrame, and the screen place; then kept on its screen
// whenever it is shown (TScreenFit).
void DressWindow(QWidget& window, const QString& name, const QString& title, QSize outerSize,
                 QPoint position);

// Keeps a window on the available area of its screen each time it is shown: it stays at its
// laid-out place if it fits there, otherwise it moves just far enough; a window larger than
// the area shrinks to it, and scroll bars then reach every control (the focused control is
// scrolled into view, the mouse wheel scrolls). Made by DressWindow for every window.
class TScreenFit : public QObject {
public:
    // `window`'s present client size is the size its controls were laid out for.
    explicit TScreenFit(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitOntoScreen();
    void layOutScrollBars();
    void scrollTo(QPoint offset);
    void bringIntoView(QWidget& control);
    QScrollBar* makeBar(Qt::Orientation orientation);

    QWidget& Window;
    const QSize Design;
    bool Shrunk = false;  // smaller than designed because a screen was
    QScrollBar* Horizontal = nullptr;  // made when first needed
    QScrollBar* Vertical = nullptr;
    QPoint Offset;  // how far the controls are scrolled

    friend QPoint ScrolledBy(const QWidget& window);
};

// How far the controls of `window` are scrolled now: a control put at a laid-out place goes
// this much up and left of it.
QPoint ScrolledBy(const QWidget& window);

}  // namespace drill
