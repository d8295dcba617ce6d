#include "engine/numbers/unit_words.h"

#include <array>

namespace drill {

namespace {

constexpr std::array kProbabilityWords{TUnitWord{"%", -2}};
constexpr std::array kHourWords{
    TUnitWord{"h"},     TUnitWord{"hod"},    TUnitWord{"hod."},
    TUnitWord{"hodin"}, TUnitWord{"hodina"}, TUnitWord{"hodiny"},
};
constexpr std::array kPerHourWords{
    TUnitWord{"1/h"},      TUnitWord{"/h"},       TUnitWord{"h\u207B\u00B9"},
    TUnitWord{"h^-1"},     TUnitWord{"h^(-1)"},   TUnitWord{"1/hod"},
    TUnitWord{"1/hodina"}, TUnitWord{"1/hodinu"}, TUnitWord{"za hodinu"},
};

}  // namespace

std::span<const TUnitWord> UnitWordsFor(TUnit unit) {
    switch (unit) {
        case TUnit::Hours:
            return kHourWords;
        case TUnit::PerHour:
            return kPerHourWords;
        case TUnit::None:
            break;
    }
    return kProbabilityWords;
}

TUnitName UnitNameFor(TUnit unit) {
    switch (unit) {
        case TUnit::Hours:
            return {kHourWords.front().Word, "hodina"};
        case TUnit::PerHour:
            return {kPerHourWords.front().Word, "jedna lomeno hodina"};
        case TUnit::None:
            break;
    }
    return {};
}

}  // namespace drill
