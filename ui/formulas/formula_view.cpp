#include "ui/formulas/formula_view.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <climits>

#include "engine/tex/formula_speech.h"
#include "engine/tex/tex_break.h"
#include "ui/formulas/composed_tex.h"
#include "ui/formulas/type_sizes.h"

namespace drill {

namespace {

// The second line of a broken formula starts this many ems in, under the first line's right
// side, as a displayed chain continues.
constexpr qreal kContinuationIndent = 2;
constexpr qreal kLineGap = 0.25;  // ems between the lines

}  // namespace

TFormulaPlace FormulaPlace(const TComposedFormula& formula, qreal typeSize, QSize box) {
    // Composed once at its row's size and drawn scaled down where the box is too small: the
    // glyphs stay vectors, and no window pays for a face at a size of its own.
    const qreal scale = std::min({qreal(1), box.width() / std::max<qreal>(formula.Width, 1),
                                  box.height() / std::max<qreal>(formula.box().height(), 1)});
    const QSizeF size(formula.Width * scale, formula.box().height() * scale);
    const qreal ascent = formula.Ascent * scale;
    const QPointF origin(qRound((box.width() - size.width()) / 2),
                         qRound((box.height() - size.height()) / 2 + ascent));
    return TFormulaPlace{typeSize * scale, scale, QRectF(origin - QPointF(0, ascent), size)};
}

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

TFormulaView::TFormulaView(const std::string& tex, qreal typeSize, QSize box, QWidget* parent)
    : QWidget(parent), Tex(tex), Lines{&ComposedTex(tex, typeSize)}, TypeSize(typeSize), Box(box) {
    const QString spoken = QString::fromStdString(SpeakTex(tex).value_or(""));
    setAccessibleName(spoken);
    setAccessibleDescription(spoken);
    setFixedSize(box);
}

std::optional<TFormulaPlace> TFormulaView::place() const {
    if (!Box) return std::nullopt;
    return FormulaPlace(*Lines.front(), TypeSize, *Box);
}

QSize TFormulaView::sizeHint() const {
    if (Box) return *Box;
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
    if (const std::optional<TFormulaPlace> placed = place()) {
        const TComposedFormula& formula = *Lines.front();
        painter.translate(placed->Drawing.left(),
                          placed->Drawing.top() + formula.Ascent * placed->Scale);
        painter.scale(placed->Scale, placed->Scale);
        formula.paint(painter, QPointF(0, 0), Qt::white);
        return;
    }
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
