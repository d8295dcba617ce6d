#include "ui/sheets/sheet_fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <array>

namespace drill {

namespace {

// Qt's PDF engine embeds a face only where its font engine names where the face came from.
// Windows sets an application font without hinting by DirectWrite, which names none for a font
// from memory; GDI, the default hinting, does, and hinting touches no vector outline.
constexpr QFont::HintingPreference kHinting =
#ifdef Q_OS_WIN
    QFont::PreferDefaultHinting;
#else
    QFont::PreferNoHinting;
#endif

struct TLoadedFace {
    const char* Resource;
    QFont::Weight Weight;
    bool Italic;
    QRawFont Raw = {};  // for asking which characters it has
};

struct TSheetFaces {
    std::array<TLoadedFace, 3> Faces{{
        {":/sheets/lmroman10-regular.otf", QFont::Normal, false},
        {":/sheets/lmroman10-bold.otf", QFont::Bold, false},
        {":/sheets/lmroman10-italic.otf", QFont::Normal, true},
    }};
    bool Loaded = true;

    TSheetFaces() {
        for (TLoadedFace& face : Faces) {
            QFile file(QString::fromLatin1(face.Resource));
            if (!file.open(QIODevice::ReadOnly)) {
                Loaded = false;
                continue;
            }
            const QByteArray bytes = file.readAll();
            const int id = QFontDatabase::addApplicationFontFromData(bytes);
            face.Raw = QRawFont(bytes, 10, QFont::PreferNoHinting);
            Loaded = Loaded && id >= 0 && face.Raw.isValid() &&
                     QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral(SHEET_FAMILY));
        }
    }
    const TLoadedFace& operator[](TSheetFace face) const { return Faces[std::size_t(face)]; }
};

const TSheetFaces& Faces() {
    static const TSheetFaces faces;
    return faces;
}

}  // namespace

bool SheetFontsLoaded() { return Faces().Loaded; }

QFont SheetFont(TSheetFace face, qreal points) {
    const TLoadedFace& loaded = Faces()[face];
    QFont font(QStringLiteral(SHEET_FAMILY));
    font.setPointSizeF(points);
    font.setWeight(loaded.Weight);
    font.setItalic(loaded.Italic);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    font.setHintingPreference(kHinting);
    font.setKerning(true);
    return font;
}

QString MissingCharacters(TSheetFace face, const QString& text) {
    const QRawFont& raw = Faces()[face].Raw;
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (!raw.supportsCharacter(c) && !missing.contains(character)) missing += character;
    }
    return missing;
}

}  // namespace drill
