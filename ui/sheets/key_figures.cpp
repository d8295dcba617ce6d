#include "ui/sheets/key_figures.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <memory>

#include "engine/figure_words.h"
#include "ui/formulas/formula_font.h"
#include "ui/look/look.h"
#include "ui/sheets/sheet_context.h"
#include "ui/widgets/block_diagram_view.h"
#include "ui/widgets/figure_painting.h"
#include "ui/widgets/graph_view.h"

namespace drill {

namespace {

// A figure's pixel is this many points on paper: its 13-pixel words are set at 9.1 points, a
// graph 460 pixels wide takes 114 mm.
constexpr qreal kPointsPerPixel = 0.7;
constexpr qreal kSubscriptScale = 0.75;  // as on screen
constexpr qreal kFigureGapPoints = 6;

// Black on white: the grid light, the marked point hollow, so that it still stands out by its
// shape.
constexpr QRgb kPrintInk = qRgb(0, 0, 0);
constexpr QRgb kPrintPaper = qRgb(255, 255, 255);
constexpr QRgb kPrintGrid = qRgb(190, 190, 190);

// The figure's Greek letters are the formulas' (italic, as quantities are set); the text face
// has none.
char32_t MathLetter(QChar c) {
    switch (c.unicode()) {
        case 0x03B1: return U'\U0001D6FC';  // α
        case 0x03BB: return U'\U0001D706';  // λ
        default: return 0;
    }
}

// The figures' words in the sheets' faces, measured for the PDF and drawn in it at whole
// device precision: the figure's coordinates are scaled, the text is set at its printed size.
class TPrintType : public TFigureType {
public:
    TPrintType(TSheetContext& context, qreal scale) : Context(context), Scale(scale) {
        const QFontMetricsF metrics(SheetFont(TSheetFace::Regular, points(false)), &context.device());
        Ascent = metrics.ascent() / Scale;
        Height = metrics.height() / Scale;
    }
    qreal advance(const QString& run, bool subscript) const override {
        qreal width = 0;
        forPieces(run, subscript, [&width](const QString& text, quint32, qreal advance) {
            Q_UNUSED(text);
            width += advance;
        });
        return width / Scale;
    }
    qreal ascent() const override { return Ascent; }
    qreal height() const override { return Height; }
    void draw(QPainter& painter, QPointF baseline, const QString& run,
              bool subscript) const override {
        QPointF at = painter.transform().map(baseline);
        painter.save();
        painter.resetTransform();
        const qreal size = Points(points(subscript));
        forPieces(run, subscript, [&](const QString& text, quint32 glyph, qreal advance) {
            if (glyph) {
                QGlyphRun letter;
                letter.setRawFont(TFormulaFont::Instance().at(size));
                letter.setGlyphIndexes({glyph});
                letter.setPositions({QPointF(0, 0)});
                painter.drawGlyphRun(at, letter);
            } else {
                Context.line(text, TSheetFace::Regular, points(subscript)).paint(painter, at);
            }
            at.rx() += advance;
        });
        painter.restore();
    }

private:
    qreal points(bool subscript) const {
        return kFigureTextPixels * kPointsPerPixel * (subscript ? kSubscriptScale : 1);
    }
    // Calls `piece` for each stretch of text and each Greek letter, with its advance in device
    // units.
    template <typename TPiece>
    void forPieces(const QString& run, bool subscript, TPiece piece) const {
        const TFormulaFont& math = TFormulaFont::Instance();
        const qreal size = Points(points(subscript));
        QString text;
        const auto flush = [&] {
            if (text.isEmpty()) return;
            piece(text, 0, Context.line(text, TSheetFace::Regular, points(subscript)).width());
            text.clear();
        };
        for (const QChar c : run) {
            const char32_t letter = MathLetter(c);
            if (!letter) {
                text += c;
                continue;
            }
            flush();
            const quint32 glyph = math.glyph(letter, 0);
            piece(QString(c), glyph, math.advance(glyph) * size / math.unitsPerEm());
        }
        flush();
    }

    TSheetContext& Context;
    qreal Scale;  // device units per figure pixel
    qreal Ascent;
    qreal Height;
};

// A figure as the key draws it: its view, and the type and look the view draws with.
struct TPrintedFigure {
    TPrintType Type;
    TFigureLook Look;
    std::unique_ptr<QWidget> View = {};

    TPrintedFigure(TSheetContext& context, qreal scale)
        : Type(context, scale),
          Look{kPrintInk, kPrintPaper, kPrintInk, kPrintGrid, kPrintPaper, kPrintPaper, &Type} {}
};

qreal Scale() { return Points(kPointsPerPixel); }

template <typename TView>
void AddFigure(TSheetBlock& block, TSheetContext& context, const QString& heading,
               const std::shared_ptr<TPrintedFigure>& figure, const TView& view) {
    const TTextLine title = context.line(heading, TSheetFace::Italic, kTextPoints);
    block.add({Points(kLeadingPoints + kFigureGapPoints + 4), [title](QPainter& painter, QPointF topLeft) {
                   title.paint(painter, topLeft + QPointF(0, Points(kTextPoints + kFigureGapPoints)));
               }});
    const qreal height = view.height() * Scale();
    block.add({height + Points(kFigureGapPoints), [figure, &view](QPainter& painter, QPointF topLeft) {
                   painter.save();
                   painter.translate(topLeft + QPointF(Millimetres(6), 0));
                   painter.scale(Scale(), Scale());
                   view.paint(painter);
                   painter.restore();
               }});
}

}  // namespace

void AddKeyFigures(TSheetBlock& block, TSheetContext& context, const TFigures& figures) {
    const int maxWidth = int((TextWidth() - Millimetres(6)) / Scale());
    if (figures.Diagram) {
        auto figure = std::make_shared<TPrintedFigure>(context, Scale());
        auto* view = new TBlockDiagramView(*figures.Diagram, kSheetNumbers, maxWidth, nullptr,
                                           figure->Look);
        figure->View.reset(view);
        AddFigure(block, context, QString::fromUtf8(kBlockDiagramName), figure, *view);
    }
    for (const TGraph& graph : figures.Graphs) {
        auto figure = std::make_shared<TPrintedFigure>(context, Scale());
        auto* view = new TGraphView(graph, kSheetNumbers, nullptr, figure->Look);
        figure->View.reset(view);
        AddFigure(block, context, Text(GraphHeading(graph)), figure, *view);
    }
}

}  // namespace drill
