#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

namespace drill {

// The room the main window gives the logo; its recording is made for it.
inline constexpr QSize kLogoBox{181, 75};

// The logo drawn: its box × devicePixelRatio, replayed from its recording on a transparent
// ground, so that it sits on the window's teal.
QImage RenderLogo(qreal devicePixelRatio);

// Shows the logo from the top-left corner, drawn once per screen scale; it paints nothing
// else: the window shows around and through it.
class TLogoView : public QWidget {
    Q_OBJECT
public:
    explicit TLogoView(QWidget* parent = nullptr);

    QSize sizeHint() const override { return kLogoBox; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Cached;  // drawn for the screen scale it was last painted at
};

}  // namespace drill
