/*
 * Sets text in one font, with superscripts made from smaller raised characters, and breaks longer
 * text into lines. TextRuns() splits a text into plain and raised runs, TTextLine measures and
 * draws them one after another, and TParagraph makes a TTextLine of each word and fills its lines
 * with them. Measuring and drawing use the same device's metrics, so a width found beforehand
 * holds when painted; the device must outlive the lines.
 */
#include "ui/sheets/sheet_text.h"

#include <QFontMetricsF>
#include <QPainter>

namespace drill {

namespace {

// A superscript is set this much smaller, its baseline raised by this share of the main size.
constexpr qreal kRaisedScale = 0.7;
// At 10 points a superscript is set at 7 points, 3.6 points up.
constexpr qreal kRaisedRise = 0.36;

// The plain characters a superscript stands for; the face has no superscripts of its own.
QChar Lowered(QChar c) {
    switch (c.unicode()) {
        case 0x2070: return QLatin1Char('0');
        case 0x00B9: return QLatin1Char('1');
        case 0x00B2: return QLatin1Char('2');
        case 0x00B3: return QLatin1Char('3');
        case 0x207A: return QLatin1Char('+');
        case 0x207B: return QChar(0x2212);  // minus
        default: break;
    }
    // These six code points are consecutive: 0x2076 is two past 0x2074 and gives '6'.
    if (c.unicode() >= 0x2074 && c.unicode() <= 0x2079)
        return QChar(u'4' + (c.unicode() - 0x2074));
    // A null character tells TextRuns() that `c` is no superscript.
    return {};
}

QFont RaisedFont(const QFont& font) {
    QFont small = font;
    small.setPointSizeF(font.pointSizeF() * kRaisedScale);
    return small;
}

}  // namespace

QList<TTextRun> TextRuns(const QString& text) {
    QList<TTextRun> runs;
    for (const QChar c : text) {
        const QChar lowered = Lowered(c);
        const bool raised = !lowered.isNull();
        // A run ends where plain and raised change over: "10⁻⁶ h" gives "10", raised "−6" and "
        // h".
        if (runs.isEmpty() || runs.constLast().Raised != raised) runs.append({QString(), raised});
        runs.last().Text += raised ? lowered : c;
    }
    return runs;
}

namespace {

// A non-breaking space only keeps a line from ending there; the face draws it wider than a
// plain one.
QString Unbroken(QString text) { return text.replace(QChar(0x00A0), QLatin1Char(' ')); }

}  // namespace

TTextLine::TTextLine(const QString& text, const QFont& font, const QPaintDevice& device)
    : Runs(TextRuns(Unbroken(text))), Font(font), Small(RaisedFont(font)), Device(&device) {
    const QFontMetricsF main(Font, Device);
    const QFontMetricsF small(Small, Device);
    for (const TTextRun& run : Runs) Width += (run.Raised ? small : main).horizontalAdvance(run.Text);
}

qreal TTextLine::ascent() const { return QFontMetricsF(Font, Device).ascent(); }

void TTextLine::paint(QPainter& painter, QPointF baseline) const {
    const QFontMetricsF main(Font, Device);
    const QFontMetricsF small(Small, Device);
    // The rise in device units: 10 points at 1200 dpi give 10 * 0.36 * 1200 / 72 = 60. It is
    // subtracted below, as y grows downwards.
    const qreal rise = Font.pointSizeF() * kRaisedRise * Device->logicalDpiY() / 72.0;
    qreal x = baseline.x();
    for (const TTextRun& run : Runs) {
        painter.setFont(run.Raised ? Small : Font);
        painter.drawText(QPointF(x, baseline.y() - (run.Raised ? rise : 0)), run.Text);
        x += (run.Raised ? small : main).horizontalAdvance(run.Text);
    }
}

TParagraph::TParagraph(const QString& text, const QFont& font, qreal leading, qreal width,
                       const QPaintDevice& device)
    : Leading(leading), Ascent(QFontMetricsF(font, &device).ascent()) {
    const qreal space = QFontMetricsF(font, &device).horizontalAdvance(QLatin1Char(' '));
    // Split before TTextLine turns non-breaking spaces into plain ones, so that a number grouped
    // with one stays a single word.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Words.append(TTextLine(word, font, device));
        WordTexts.append(word);
    }
    TLine line{{}, space};
    qreal used = 0;
    for (qsizetype w = 0; w < Words.size(); ++w) {
        // Lines are filled greedily: for words 40, 50 and 20 wide, a space of 5 and a width of
        // 100, the second reaches 95, the third would reach 120 and starts a new line. A line's
        // first word is taken whatever its width, so one that is too wide stands alone.
        const qreal needed = line.Words.isEmpty() ? Words[w].width() : used + space + Words[w].width();
        if (!line.Words.isEmpty() && needed > width) {
            Lines.append(line);
            line = {{w}, space};
            used = Words[w].width();
            continue;
        }
        line.Words.append(w);
        used = needed;
    }
    // A text with no words leaves no line, hence a height of 0.
    if (!line.Words.isEmpty()) Lines.append(line);
}

void TParagraph::paint(QPainter& painter, QPointF topLeft) const {
    qreal baseline = topLeft.y() + Ascent;
    for (const TLine& line : Lines) {
        qreal x = topLeft.x();
        for (const qsizetype w : line.Words) {
            Words[w].paint(painter, QPointF(x, baseline));
            x += Words[w].width() + line.Gap;
        }
        baseline += Leading;
    }
}

QList<QString> TParagraph::lineTexts() const {
    QList<QString> texts;
    for (const TLine& line : Lines) {
        QStringList words;
        for (const qsizetype w : line.Words) words << WordTexts[w];
        texts << words.join(QLatin1Char(' '));
    }
    return texts;
}

}  // namespace drill
