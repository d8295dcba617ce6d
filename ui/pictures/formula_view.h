#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace drill {

// A typeset formula drawn at one type size for all of them, on the window's background: the
// worked solution's formulas differ in length, not in the size of their letters.
class TFormulaView : public QWidget {
    Q_OBJECT
public:
    // `resource`: a MathJax SVG; `spoken`: what a screen reader says for it.
    TFormulaView(const QString& resource, const QString& spoken, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer Renderer;
};

}  // namespace drill
