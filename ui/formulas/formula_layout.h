#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <vector>

#include "engine/tex/formula_tree.h"

namespace drill {

struct TPlacedGlyph {
    quint32 Glyph = 0;
    qreal PixelSize = 0;  // the type size of its script level
    QPointF Origin;       // on its baseline
    QRectF Ink;           // its outline's bounding box
};

// A formula laid out by TeX's rules, in logical pixels, x to the right and y down from the
// left end of its baseline.
struct TComposedFormula {
    qreal Width = 0;
    qreal Ascent = 0;   // above the baseline
    qreal Descent = 0;  // below it
    std::vector<TPlacedGlyph> Glyphs;
    std::vector<QRectF> Rules;  // fraction bars and the bars of roots

    // Where scripts and fractions went, for the tests of the layout.
    struct TScriptPlace {
        qreal BaseBaseline;
        qreal ScriptBaseline;
        bool Superscript;
    };
    struct TFractionPlace {
        QRectF Rule;
        QRectF Numerator;  // the boxes of numerator and denominator
        QRectF Denominator;
        qreal Axis;  // where the math axis is, the rule's middle
    };
    std::vector<TScriptPlace> Scripts;
    std::vector<TFractionPlace> Fractions;
    // Characters the compiled-in face does not have; such a formula is not to be shown.
    std::vector<char32_t> Missing;

    QRectF box() const { return {0, -Ascent, Width, Ascent + Descent}; }
    // Draws it with its baseline's left end at `origin`; bars on whole device pixels at 1x.
    void paint(QPainter& painter, QPointF origin, const QColor& color) const;
};

// Lays out a parsed formula in display style at `pixelSize` pixels to the em, the face's
// constants and sizes taken from its MATH table.
TComposedFormula ComposeFormula(const TFormulaNode& root, qreal pixelSize);

}  // namespace drill
