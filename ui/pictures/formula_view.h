#pragma once

#include <QPicture>
#include <QString>
#include <QWidget>

namespace drill {

// A worked-solution formula drawn from its recording on the window's background, as large as the
// recording's box. The recorder sets every such formula at kWorkedTypeSize, not at the
// catalogue's kFormulaTypeSize (both in tools/pictures/type_sizes.h), in the whole pixels
// around it: the worked solution's formulas differ in length, not in the size of their letters.
class TFormulaView : public QWidget {
    Q_OBJECT
public:
    // `recording`: a worked-solution picture's name (picture_names.h: "W2-1", or "W-P06" for a
    // step's general formula); `spoken`: what a screen reader says for it.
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
