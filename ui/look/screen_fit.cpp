#include "ui/look/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "ui/look/look.h"

namespace drill {

namespace {

// What the frame and title bar add to the client size. Until the window manager has framed
// the window once, the frame the outer sizes were laid out with stands in for it.
QSize FrameExtra(const QWidget& window) {
    const QSize extra = window.frameGeometry().size() - window.size();
    return extra.isNull() ? kWindowFrame : extra;
}

}  // namespace

void DressWindow(QWidget& window, const QString& name, const QString& title, QSize outerSize,
                 QPoint position) {
    window.setObjectName(name);
    window.setWindowTitle(title);
    PaintWindow(window);
    window.resize(outerSize - kWindowFrame);
    window.move(position);
    new TScreenFit(window);
}

TScreenFit::TScreenFit(QWidget& window) : QObject(&window), Window(window), Design(window.size()) {
    window.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != &Window && Window.isAncestorOf(now)) bringIntoView(*now);
    });
}

bool TScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Window) {
        switch (event->type()) {
            case QEvent::Show:
                fitOntoScreen();
                break;
            case QEvent::Resize:
                layOutScrollBars();
                break;
            case QEvent::Wheel:
                if (Vertical && Vertical->isVisible()) {
                    QCoreApplication::sendEvent(Vertical, event);
                    return true;
                }
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TScreenFit::fitOntoScreen() {
    QScreen* screen = QGuiApplication::screenAt(Window.geometry().center());
    if (!screen) screen = Window.screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QSize extra = FrameExtra(Window);

    // A window shrunk for a smaller screen grows back where there is room.
    const QSize wanted = Shrunk ? Design : Window.size();
    const QSize client = wanted.boundedTo(room.size() - extra);
    Shrunk = client != Design && client.boundedTo(Design) == client;
    if (client != Window.size()) Window.resize(client);

    const QSize outer = client + extra;
    const QPoint place(std::clamp(Window.x(), room.left(), room.right() + 1 - outer.width()),
                       std::clamp(Window.y(), room.top(), room.bottom() + 1 - outer.height()));
    if (place != Window.pos()) Window.move(place);
}

QScrollBar* TScreenFit::makeBar(Qt::Orientation orientation) {
    auto* bar = new QScrollBar(orientation, &Window);
    bar->setObjectName(orientation == Qt::Horizontal ? QStringLiteral("horizontalScrollBar")
                                                     : QStringLiteral("verticalScrollBar"));
    connect(bar, &QScrollBar::valueChanged, this, [this, orientation](int value) {
        scrollTo(orientation == Qt::Horizontal ? QPoint(value, Offset.y())
                                               : QPoint(Offset.x(), value));
    });
    return bar;
}

void TScreenFit::layOutScrollBars() {
    const int thickness = Window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Each bar takes room from the other direction, which may make that one needed too.
    QSize view = Window.size();
    bool across = false;
    bool down = false;
    for (int pass = 0; pass < 2; ++pass) {
        across = view.width() < Design.width();
        down = view.height() < Design.height();
        view = Window.size() - QSize(down ? thickness : 0, across ? thickness : 0);
    }
    if ((across || down) && !Horizontal) {
        Horizontal = makeBar(Qt::Horizontal);
        Vertical = makeBar(Qt::Vertical);
    }
    if (!Horizontal) return;

    Horizontal->setGeometry(0, view.height(), view.width(), thickness);
    Horizontal->setRange(0, across ? Design.width() - view.width() : 0);
    Horizontal->setPageStep(view.width());
    Horizontal->setVisible(across);
    Vertical->setGeometry(view.width(), 0, thickness, view.height());
    Vertical->setRange(0, down ? Design.height() - view.height() : 0);
    Vertical->setPageStep(view.height());
    Vertical->setVisible(down);
    // Above every control, which they would otherwise scroll under.
    Horizontal->raise();
    Vertical->raise();
}

void TScreenFit::scrollTo(QPoint offset) {
    const QPoint shift = Offset - offset;
    if (shift.isNull()) return;
    Offset = offset;
    for (QWidget* child : Window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != Horizontal && child != Vertical && !child->isWindow())
            child->move(child->pos() + shift);
}

void TScreenFit::bringIntoView(QWidget& control) {
    if (!Horizontal) return;
    const QRect place(control.mapTo(&Window, QPoint(0, 0)), control.size());
    const QRect view(0, 0, Vertical->isVisible() ? Vertical->x() : Window.width(),
                     Horizontal->isVisible() ? Horizontal->y() : Window.height());
    // By as much as the control stands out; a bar keeps to its range by itself.
    const auto follow = [](QScrollBar& bar, int low, int high, int viewLow, int viewHigh) {
        if (high > viewHigh) bar.setValue(bar.value() + high - viewHigh);
        if (low < viewLow) bar.setValue(bar.value() + low - viewLow);
    };
    follow(*Horizontal, place.left(), place.right(), view.left(), view.right());
    follow(*Vertical, place.top(), place.bottom(), view.top(), view.bottom());
}

QPoint ScrolledBy(const QWidget& window) {
    for (const QObject* child : window.children())
        if (const auto* fit = dynamic_cast<const TScreenFit*>(child)) return fit->Offset;
    return {};
}

}  // namespace drill
