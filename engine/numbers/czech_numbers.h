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

}  // namespace drill
