#pragma once

#include <string>
#include <string_view>

#include "engine/tasks/task_file_format.h"
#include "engine/tasks/task_file_pool.h"

namespace drill {

// A task file's text with its numbers put in: "{R_S}" as the course writes the number in
// words ("0,9"), "{R_S:slovy}" as it is read aloud ("nula celá devět"), "{a:procenta}" as
// a share in percent ("96 %" of 0,96). A number given as a power of ten is written so
// ("2 · 10⁻⁶", in TeX "2 \cdot 10^{-6}"), and "{x:cislice}" reads it with its digits as a
// screen reader does ("2 krát 10 na minus šestou"). A name no given number
// has is a fault: TFillFault, with the place of the text.
std::string FilledText(const TPlacedText& text, const TTaskFile& file, const TGivenValues& values);

// The same of TeX, where braces are TeX's own: "\given{R_S}" is the number in TeX ("0{,}9").
std::string FilledTex(const TPlacedText& tex, const TTaskFile& file, const TGivenValues& values);

// The same where "\inverse{name}" is `inverse`, the short decimal 1/x of the number `name`.
std::string FilledTex(const TPlacedText& tex, const TTaskFile& file, const TGivenValues& values,
                      std::string_view name, TGivenNumber inverse);

struct TFillFault {
    TSourcePlace Place;
    std::string What;
};

// The words of a fault where a text names a number the file does not give, with those it
// gives: a misspelt name is found among them.
std::string NoGivenNumber(std::string_view name, const TTaskFile& file);

}  // namespace drill
