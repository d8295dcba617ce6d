#include "ui/store/record_text.h"

namespace drill {

namespace {

QString FixedRecordText(const TTaskRecord& record) {
    if (!record.Best) return {};
    const TOpeningResult& best = *record.Best;
    QString how;
    switch (best.Outcome) {
    case TOutcome::NotSolved:
        return QStringLiteral("zatím nevyřešeno");
    case TOutcome::SolvedAtFirstCheck:
        how = QStringLiteral("napoprvé");
        break;
    case TOutcome::SolvedAfterChecks:
        how = QStringLiteral("na %1. pokus").arg(best.Checks);
        break;
    case TOutcome::SolvedWithHelp:
        // The best opening needed the worked solution, so every solved one did; "vždy" only
        // where there was more than one.
        if (record.TimesSolved == 1) return QStringLiteral("vyřešeno 1×, s pomocí postupu řešení");
        return QStringLiteral("vyřešeno %1×, vždy s pomocí postupu řešení").arg(record.TimesSolved);
    }
    // "Nejlépe" compares solves: with one there is nothing to compare.
    if (record.TimesSolved == 1) return QStringLiteral("vyřešeno 1×, %1").arg(how);
    return QStringLiteral("vyřešeno %1×, nejlépe %2").arg(record.TimesSolved).arg(how);
}

}  // namespace

QString RecordText(const TTaskRecord& record) {
    const QString fixed = FixedRecordText(record);
    if (record.VariantTimesSolved == 0) return fixed;
    if (fixed.isEmpty())
        return QStringLiteral("s novými čísly vyřešeno %1×").arg(record.VariantTimesSolved);
    return QStringLiteral("%1; s novými čísly vyřešeno %2×").arg(fixed).arg(record.VariantTimesSolved);
}

}  // namespace drill
