#include "ui/pictures/formula_view.h"

#include <QPainter>
#include <QtMath>

namespace drill {

namespace {

// MathJax draws 1000 viewBox units to the em; at 20 px to the em the letters match the
// catalogue's formula pictures.
constexpr qreal kEmPixels = 20;
constexpr qreal kUnitsPerEm = 1000;

}  // namespace

TFormulaView::TFormulaView(const QString& resource, const QString& spoken, QWidget* parent)
    : QWidget(parent), Renderer(resource) {
    setAccessibleName(spoken);
    setAccessibleDescription(spoken);
    Renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    setFixedSize(sizeHint());
}

QSize TFormulaView::sizeHint() const {
    const QSizeF box = Renderer.viewBoxF().size() * (kEmPixels / kUnitsPerEm);
    return {qCeil(box.width()), qCeil(box.height())};
}

void TFormulaView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Renderer.render(&painter, QRectF(rect()));
}

}  // namespace drill
