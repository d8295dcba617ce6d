#pragma once

#include <span>

#include "engine/numbers/unit.h"
#include "engine/numbers/typed_number.h"

namespace drill {

// The words a learner may type after a result of `unit`: the course's own ("h", "hodin",
// "1/h") and the usual others. A result without a unit is a probability and may be typed in
// per cent ("98,95 %").
std::span<const TUnitWord> UnitWordsFor(TUnit unit);

struct TUnitName {
    std::string_view Written;
    std::string_view Spoken;
};

// The unit as the reader's messages name it: the first of its words ("h", said "hodina");
// nothing for a probability.
TUnitName UnitNameFor(TUnit unit);

}  // namespace drill
