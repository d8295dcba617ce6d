#pragma once

#include <QImage>
#include <QWidget>

#include "ui/pictures/picture_catalogue.h"

namespace drill {

// Shows one picture at its natural size from the top-left corner, clipped to the box.
// It paints nothing else: the window shows around and through the picture.
class TPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit TPictureBox(const TPictureInfo& info, QWidget* parent = nullptr);

    const TPictureInfo& pictureInfo() const { return Info; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPictureInfo Info;
    QImage Cached;  // drawn for the screen scale it was last painted at
};

}  // namespace drill
