#pragma once

#include <QPicture>
#include <QWidget>

namespace drill {

// A typeset formula drawn at one type size for all of them, on the window's background: the
// worked solution's formulas differ in length, not in the size of their letters. The size is
// the recording's box (tools/pictures/ sets it from the type size).
class TFormulaView : public QWidget {
    Q_OBJECT
public:
    // `recording`: a worked-solution picture's name ("W2-1"); `spoken`: what a screen reader
    // says for it.
    TFormulaView(const QString& recording, const QString& spoken, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPicture& Formula;
};

}  // namespace drill
