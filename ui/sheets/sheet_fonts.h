#pragma once

#include <QFont>
#include <QString>

namespace drill {

// The faces of the sheets: Latin Modern Roman 10, compiled in as a cut-down family of our own
// (see CMakeLists.txt here), so that a PDF embeds only it, on Linux and Windows alike.
enum class TSheetFace { Regular, Bold, Italic };

// Whether the three faces were loaded; the first call loads them.
bool SheetFontsLoaded();

// The face at `points`, drawing nothing from another font: a character it lacks is not set.
QFont SheetFont(TSheetFace face, qreal points);

// The characters of `text` that `face` lacks, each once, in their order.
QString MissingCharacters(TSheetFace face, const QString& text);

}  // namespace drill
