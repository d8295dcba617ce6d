#pragma once

#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "ui/formulas/formula_layout.h"

namespace drill {

// Where a formula stands in a box: the type size it shows at (`typeSize`, or just small enough
// to fit a box too small for that), the scale that makes it so, and its composed box there, in
// logical pixels from the box's corner, centred with its baseline on a whole pixel.
struct TFormulaPlace {
    qreal TypeSize;
    qreal Scale;  // 1, or less where the box is too small
    QRectF Drawing;
};
TFormulaPlace FormulaPlace(const TComposedFormula& formula, qreal typeSize, QSize box);

// A formula composed from its TeX on the window's background, in the whole pixels around it,
// or centred in a box the window gives it. A worked solution sets every one at
// kWorkedTypeSize, not at the boxes' kFormulaTypeSize (both in type_sizes.h): its formulas
// differ in length, not in the size of their letters. A hint beside the boxes takes the boxes'
// formula size.
class TFormulaView : public QWidget {
    Q_OBJECT
public:
    // `tex`: a step's formula with the task's numbers, or a symbol's TeX for a step's general
    // formula. A screen reader says it in words read from the same TeX.
    explicit TFormulaView(const std::string& tex, QWidget* parent = nullptr);
    TFormulaView(const std::string& tex, qreal typeSize, QWidget* parent);
    // A chain "A = B = C" wider than `maxWidth` goes on two lines, the second indented and
    // begun by its last "=": a variant's numbers can make a step longer than its place.
    TFormulaView(const std::string& tex, qreal typeSize, int maxWidth, QWidget* parent);
    // In `box`, which the view fills: the rows of the exercise windows give each symbol the
    // room it had in the course's material.
    TFormulaView(const std::string& tex, qreal typeSize, QSize box, QWidget* parent);

    QSize sizeHint() const override;
    const std::string& tex() const { return Tex; }  // what it was made from, whole
    qreal typeSize() const { return TypeSize; }
    int lineCount() const { return static_cast<int>(Lines.size()); }
    // Where it stands in its box; none without one.
    std::optional<TFormulaPlace> place() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string Tex;
    std::vector<const TComposedFormula*> Lines;
    qreal TypeSize;
    std::optional<QSize> Box;
};

}  // namespace drill
