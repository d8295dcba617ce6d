#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace drill {

// A piece of a sheet's text in one face: plain, or raised and smaller, as the task texts'
// superscripts ("10⁻⁶ h⁻¹") are set from the face's own digits and minus, which it has.
struct TTextRun {
    QString Text;
    bool Raised = false;
};

// The runs of `text`, its superscript characters turned into raised ones.
QList<TTextRun> TextRuns(const QString& text);

// A text without breaks in one face at one size, measured for the device it is drawn on.
class TTextLine {
public:
    TTextLine(const QString& text, const QFont& font, const QPaintDevice& device);

    qreal width() const { return Width; }
    qreal ascent() const;
    // Draws it with the left end of its baseline at `baseline`.
    void paint(QPainter& painter, QPointF baseline) const;

private:
    QList<TTextRun> Runs;
    QFont Font;
    QFont Small;
    const QPaintDevice* Device;
    qreal Width = 0;
};

// Words set as a paragraph `width` wide, ragged right: without hyphenation a justified line of
// a few long words would gape. Broken only at plain spaces, never at a non-breaking one.
class TParagraph {
public:
    TParagraph(const QString& text, const QFont& font, qreal leading, qreal width,
               const QPaintDevice& device);

    qreal height() const { return qreal(Lines.size()) * Leading; }
    // The first baseline is one ascent below `topLeft`.
    void paint(QPainter& painter, QPointF topLeft) const;
    // The words of each line, for the tests.
    QList<QString> lineTexts() const;

private:
    struct TLine {
        QList<qsizetype> Words;  // indexes into Words
        qreal Gap;               // the space between two words
    };
    QList<TTextLine> Words;
    QList<QString> WordTexts;
    QList<TLine> Lines;
    qreal Leading;
    qreal Ascent;
};

}  // namespace drill
