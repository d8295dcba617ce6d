#pragma once

#include <QPicture>
#include <QString>
#include <QWidget>

namespace drill {

// A typeset formula drawn at one type size for all of them, on the window's background: the
// worked solution's formulas differ in length, not in the size of their letters. The size is
// the recording's box (tools/pictures/ sets it from the type size).
class TFormulaView : public QWidget {
    Q_OBJECT
public:
    // `recording`: a worked-solution picture's name ("W2-1", or "W-P06" for a step's general
    // formula); `spoken`: what a screen reader says for it.
    TFormulaView(const QString& recording, const QString& spoken, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    const QString& recording() const { return Name; }  // the name it was made with

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Name;
    const QPicture& Formula;
};

}  // namespace drill
