#include "ui/pictures/formula_view.h"

#include <QPainter>
#include <algorithm>
#include <climits>

#include "engine/tex/formula_speech.h"
#include "engine/tex/tex_break.h"
#include "ui/formulas/composed_tex.h"
#include "ui/pictures/type_sizes.h"

namespace drill {

namespace {

// The second line of a broken formula starts this many ems in, under the first line's right
// side, as a displayed chain continues.
constexpr qreal kContinuationIndent = 2;
constexpr qreal kLineGap = 0.25;  // ems between the lines

}  // namespace

TFormulaView::TFormulaView(const std::string& tex, QWidget* parent)
    : TFormulaView(tex, kWorkedTypeSize, parent) {}

TFormulaView::TFormulaView(const std::string& tex, qreal typeSize, QWidget* parent)
    : TFormulaView(tex, typeSize, INT_MAX, parent) {}

TFormulaView::TFormulaView(const std::string& tex, qreal typeSize, int maxWidth, QWidget* parent)
    : QWidget(parent), Tex(tex), TypeSize(typeSize) {
    const TComposedFormula& whole = ComposedTex(tex, typeSize);
    const auto lines = BreakBeforeLastEquals(tex);
    if (FormulaPixels(whole).width() > maxWidth && lines) {
        Lines = {&ComposedTex(lines->First, typeSize), &ComposedTex(lines->Second, typeSize)};
    } else {
        Lines = {&whole};
    }
    const QString spoken = QString::fromStdString(SpeakTex(tex).value_or(""));
    setAccessibleName(spoken);
    setAccessibleDescription(spoken);
    setFixedSize(sizeHint());
}

QSize TFormulaView::sizeHint() const {
    QSize size(0, 0);
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const QSize line = FormulaPixels(*Lines[i]);
        const int indent = i == 0 ? 0 : qRound(kContinuationIndent * TypeSize);
        const int gap = i == 0 ? 0 : qRound(kLineGap * TypeSize);
        size = QSize(std::max(size.width(), indent + line.width()),
                     size.height() + gap + line.height());
    }
    return size;
}

void TFormulaView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    int top = 0;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const TComposedFormula& line = *Lines[i];
        const int indent = i == 0 ? 0 : qRound(kContinuationIndent * TypeSize);
        if (i > 0) top += qRound(kLineGap * TypeSize);
        line.paint(painter, FormulaOrigin(line) + QPointF(indent, top), Qt::white);
        top += FormulaPixels(line).height();
    }
}

}  // namespace drill
