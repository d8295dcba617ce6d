#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/formulas/formula_layout.h"

namespace drill {

// A formula composed from its TeX on the window's background, in the whole pixels around it.
// A worked solution sets every one at kWorkedTypeSize, not at the catalogue's kFormulaTypeSize
// (both in ui/pictures/type_sizes.h): its formulas differ in length, not in the size of their
// letters. A hint beside the boxes takes the boxes' formula size.
class TFormulaView : public QWidget {
    Q_OBJECT
public:
    // `tex`: a step's formula with the task's numbers, or a catalogue picture's TeX for a
    // step's general formula. A screen reader says it in words read from the same TeX.
    explicit TFormulaView(const std::string& tex, QWidget* parent = nullptr);
    TFormulaView(const std::string& tex, qreal typeSize, QWidget* parent);
    // A chain "A = B = C" wider than `maxWidth` goes on two lines, the second indented and
    // begun by its last "=": a variant's numbers can make a step longer than its place.
    TFormulaView(const std::string& tex, qreal typeSize, int maxWidth, QWidget* parent);

    QSize sizeHint() const override;
    const std::string& tex() const { return Tex; }  // what it was made from, whole
    qreal typeSize() const { return TypeSize; }
    int lineCount() const { return static_cast<int>(Lines.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string Tex;
    std::vector<const TComposedFormula*> Lines;
    qreal TypeSize;
};

}  // namespace drill
