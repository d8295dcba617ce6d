#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "engine/numbers/number_format.h"
#include "ui/formulas/formula_layout.h"
#include "ui/sheets/sheet_fonts.h"
#include "ui/sheets/sheet_text.h"

class QPaintDevice;

namespace drill {

// The sheets are Czech documents: numbers are written the Czech way whatever the regional
// settings of the machine that writes them.
inline const TNumberFormat kSheetNumbers{","};

// The type sizes of the sheets, in points.
inline constexpr qreal kTextPoints = 11;
inline constexpr qreal kLeadingPoints = 14;
inline constexpr qreal kSmallPoints = 9;
inline constexpr qreal kTaskHeadingPoints = 12.5;
inline constexpr qreal kTitlePoints = 17;

// What every block of a sheet is set with: the device it is measured for, and a record of
// everything the faces could not set, which makes the whole class set fail rather than print
// a gap or a box.
class TSheetContext {
public:
    explicit TSheetContext(const QPaintDevice& device) : Device(device) {}

    const QPaintDevice& device() const { return Device; }
    TTextLine line(const QString& text, TSheetFace face, qreal points);
    TParagraph paragraph(const QString& text, TSheetFace face, qreal points, qreal width);
    // A formula composed at the size of text of `points`, in its own face; not cached, so that
    // the memory of a long class set stays as it was.
    TComposedFormula formula(std::string_view tex, qreal points);

    // Characters a face lacked and formulas the composer refused, each said once.
    const QString& missing() const { return Missing; }
    const QStringList& refusedFormulas() const { return Refused; }

private:
    void check(TSheetFace face, const QString& text);

    const QPaintDevice& Device;
    QString Missing;
    QStringList Refused;
};

}  // namespace drill
