#pragma once

#include <span>

#include "engine/figure.h"
#include "engine/typed_number.h"

namespace drill {

// The words a learner may type after a result of `unit`: the course's own ("h", "hodin",
// "1/h") and the usual others. A result without a unit is a probability and may be typed in
// per cent ("98,95 %").
std::span<const TUnitWord> UnitWordsFor(TUnit unit);

}  // namespace drill
