#pragma once

#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include "engine/figure.h"
#include "engine/numbers/number_format.h"
#include "ui/widgets/figure_painting.h"

namespace drill {

// A serial system as blocks in a chain from input to output, inside a dashed boundary with what
// is known of the whole system above it. Each block shows what is known of its elements; a group
// of identical elements drawn one by one is counted under the chain ("N = 10"), and where the
// chain is wider than the room it has, its first blocks, an ellipsis and the last block stand
// for it. Its accessible name and description read the chain in words. Every number is written
// in the format it is made with.
class TBlockDiagramView : public QWidget {
    Q_OBJECT
public:
    // Takes the width the whole chain needs, or `maxWidth` if that is less.
    // `look` must outlive the view.
    TBlockDiagramView(TBlockDiagram diagram, TNumberFormat format, int maxWidth,
                      QWidget* parent = nullptr, const TFigureLook& look = ScreenFigureLook());

    QSize sizeHint() const override;
    // Draws the diagram in its own coordinates, as on screen or, in a print look, on paper.
    void paint(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct TBlock {
        QRectF Place;
        QStringList Lines;
        bool EllipsisBefore = false;
        int Group = 0;  // index into the diagram's groups
    };
    // Blocks laid out for a chain `width` wide; groups counted under the chain get a span.
    QList<TBlock> layOut(qreal width) const;
    qreal chainWidth(const QList<TBlock>& blocks) const;

    TBlockDiagram Diagram;
    TNumberFormat Format;
    TFigureLook Look;
    QString SystemText;
    qreal LineHeight;
    qreal BlockHeight;
    qreal ChainTop;
    bool Counted;  // some group is counted under the chain
    QSize Size;
};

}  // namespace drill
