#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace drill {

// A typeset formula drawn at a given type size on the window's background, whatever its
// length: formulas side by side at one size differ in length, not in the size of their letters.
class TFormulaView : public QWidget {
    Q_OBJECT
public:
    // `resource`: a MathJax SVG; `spoken`: what a screen reader says for it; `typeSize`: pixels
    // to the em of the formula face.
    TFormulaView(const QString& resource, const QString& spoken, qreal typeSize,
                 QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Pixels to the em that the formula is drawn at, as its size on screen says.
    qreal drawnTypeSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer Renderer;
    qreal TypeSize;
};

}  // namespace drill
