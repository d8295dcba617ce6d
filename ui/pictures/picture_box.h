#pragma once

#include <QImage>
#include <QWidget>

#include "engine/picture_id.h"

namespace drill {

// Shows one catalogue picture at its natural size from the top-left corner, clipped to the box.
// It paints nothing else: the window shows around and through the picture.
class TPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit TPictureBox(TPictureId id, QWidget* parent = nullptr);

    TPictureId pictureId() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPictureId Id;
    QImage Cached;  // drawn for the screen scale it was last painted at
};

}  // namespace drill
