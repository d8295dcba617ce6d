#include "ui/pictures/formula_view.h"

#include <QPainter>
#include <QtMath>

namespace drill {

namespace {

// MathJax draws 1000 viewBox units to the em.
constexpr qreal kUnitsPerEm = 1000;

}  // namespace

TFormulaView::TFormulaView(const QString& resource, const QString& spoken, qreal typeSize,
                           QWidget* parent)
    : QWidget(parent), Renderer(resource), TypeSize(typeSize) {
    setAccessibleName(spoken);
    setAccessibleDescription(spoken);
    Renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    setFixedSize(sizeHint());
}

QSize TFormulaView::sizeHint() const {
    const QSizeF box = Renderer.viewBoxF().size() * (TypeSize / kUnitsPerEm);
    return {qCeil(box.width()), qCeil(box.height())};
}

qreal TFormulaView::drawnTypeSize() const {
    // The drawing keeps its proportions inside the widget, so the narrower fit decides.
    const QSizeF box = Renderer.viewBoxF().size();
    return kUnitsPerEm * qMin(width() / box.width(), height() / box.height());
}

void TFormulaView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Renderer.render(&painter, QRectF(rect()));
}

}  // namespace drill
