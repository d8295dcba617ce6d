#include "ui/pictures/formula_view.h"

#include <QPainter>

#include "ui/pictures/picture_recordings.h"

namespace drill {

TFormulaView::TFormulaView(const QString& recording, const QString& spoken, QWidget* parent)
    : QWidget(parent), Name(recording), Formula(Recording(recording)) {
    setAccessibleName(spoken);
    setAccessibleDescription(spoken);
    setFixedSize(sizeHint());
}

QSize TFormulaView::sizeHint() const { return Formula.boundingRect().size(); }

void TFormulaView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPicture(0, 0, Formula);
}

}  // namespace drill
