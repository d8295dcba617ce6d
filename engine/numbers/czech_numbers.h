#pragma once

#include <string>
#include <string_view>

namespace drill {

// A number as a Czech reader says it, from its digits: "250 000" -> "dvě stě padesát tisíc",
// "0,0025" -> "nula celá nula nula dvacet pět". The decimal mark is ',' or '.', digit groups
// may be parted by thin spaces (U+2009). Past the leading zeros, decimals of up to three
// digits are read as a number and longer ones digit by digit ("jedna osm jedna osm").
std::string CzechNumber(std::string_view text);

// A cardinal; "jedna" for 1, as numbers are read out.
std::string CzechCardinal(unsigned long value);

// The feminine ordinal of a power or a root: "šestou" (10 na minus šestou) and "desátá"
// (desátá odmocnina); empty past twenty.
std::string CzechPowerOrdinal(unsigned long value);
std::string CzechRootOrdinal(unsigned long value);

// The noun's form that agrees with a count, as Czech counts: `one` after 1 ("1 hodina"),
// `few` after 2, 3 and 4 ("3 hodiny"), `many` after 0 and 5 on ("500 hodin", "12 hodin"), and
// `fraction` after a decimal number ("2,5 hodiny", "0,5 prvku"). `units` and `decimals` are
// the number as it is written (2,5: 25 and 1).
std::string_view CzechNounForm(long long units, int decimals, std::string_view one,
                               std::string_view few, std::string_view many,
                               std::string_view fraction);

}  // namespace drill
