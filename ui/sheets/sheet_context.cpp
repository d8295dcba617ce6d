#include "ui/sheets/sheet_context.h"

#include "engine/tex/tex_parser.h"
#include "ui/sheets/sheet_page.h"

namespace drill {

namespace {

// The face's multiplication dot brings an operator's room on both sides, as in a formula; the
// blanks the texts write around it ("5 · 10⁻⁸") would double that, and a line could end there.
QString Spaced(const QString& text) {
    QString spaced = text;
    return spaced.replace(QStringLiteral(" · "), QStringLiteral("·"));
}

}  // namespace

TTextLine TSheetContext::line(const QString& text, TSheetFace face, qreal points) {
    check(face, text);
    return TTextLine(Spaced(text), SheetFont(face, points), Device);
}

TParagraph TSheetContext::paragraph(const QString& text, TSheetFace face, qreal points,
                                    qreal width) {
    check(face, text);
    return TParagraph(Spaced(text), SheetFont(face, points), Points(kLeadingPoints * points / kTextPoints),
                      width, Device);
}

TComposedFormula TSheetContext::formula(std::string_view tex, qreal points) {
    const TParsedFormula parsed = ParseTex(tex);
    if (parsed.Error) {
        Refused << QString::fromUtf8(tex.data(), qsizetype(tex.size()));
        return {};
    }
    TComposedFormula composed = ComposeFormula(parsed.Root, Points(points));
    for (const char32_t c : composed.Missing) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!Missing.contains(character)) Missing += character;
    }
    return composed;
}

void TSheetContext::check(TSheetFace face, const QString& text) {
    for (const TTextRun& run : TextRuns(text))
        for (const QChar c : MissingCharacters(face, run.Text))
            if (!Missing.contains(c)) Missing += c;
}

}  // namespace drill
