#pragma once

#include <QLabel>

#include "ui/look/look.h"

namespace drill {

// How an exercise window's marks and feedback look, wherever they stand: its rows, its
// results block and its hint line draw them alike.
inline constexpr TTextLook kPositiveMarkLook{11, true, kYellow};
inline constexpr TTextLook kNegativeMarkLook{11, true, kDeepRed};
inline constexpr QRgb kPositiveBadge = kDeepTeal;
inline constexpr QRgb kNegativeBadge = kLightBadge;
inline constexpr TTextLook kHintLook{11, false, kWhite};
// Feedback keeps this far from the controls beside it.
inline constexpr int kFeedbackGap = 8;

// Said before a mark or an explanation that speaks of the last check, not of what is ticked or
// typed now.
inline constexpr const char* kOutOfDate = "Platí pro stav při poslední kontrole.";

// A mark, dimmed once what it judged has changed since the check.
inline void PaintPositiveMark(QLabel& mark, bool outOfDate) {
    PaintLabel(mark, kPositiveMarkLook.Colour, kPositiveBadge, outOfDate);
}
inline void PaintNegativeMark(QLabel& mark, bool outOfDate) {
    PaintLabel(mark, kNegativeMarkLook.Colour, kNegativeBadge, outOfDate);
}

}  // namespace drill
