#include "ui/pictures/formula_view.h"

#include <QPainter>

#include "engine/formula_speech.h"
#include "ui/formulas/composed_tex.h"
#include "ui/pictures/type_sizes.h"

namespace drill {

TFormulaView::TFormulaView(const std::string& tex, QWidget* parent)
    : TFormulaView(tex, kWorkedTypeSize, parent) {}

TFormulaView::TFormulaView(const std::string& tex, qreal typeSize, QWidget* parent)
    : QWidget(parent), Tex(tex), Formula(ComposedTex(tex, typeSize)) {
    const QString spoken = QString::fromStdString(SpeakTex(tex).value_or(""));
    setAccessibleName(spoken);
    setAccessibleDescription(spoken);
    setFixedSize(sizeHint());
}

QSize TFormulaView::sizeHint() const { return FormulaPixels(Formula); }

void TFormulaView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Formula.paint(painter, FormulaOrigin(Formula), Qt::white);
}

}  // namespace drill
