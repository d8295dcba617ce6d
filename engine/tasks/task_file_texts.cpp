/*
 * Puts a variant's numbers into a task's texts and TeX. One scanner finds each opening mark and
 * its closing brace and hands the name between them to a callback, which looks up the number and
 * returns it written in the form asked for. Values belong to names by position, values[i] to
 * file.Given[i], so both must keep the same order. What cannot be written is thrown as TFillFault
 * with the place of the whole text, not of the mark inside it.
 */
#include "engine/tasks/task_file_texts.h"

#include <cstddef>
#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/numbers/czech_numbers.h"

namespace drill {

namespace {

constexpr std::string_view kWordsFormat = "slovy", kPercentFormat = "procenta",
                           kDigitsSpokenFormat = "cislice";

// Gives the entry's settings, where Named gives its value. Both fillers call Named first, so an
// unknown name is reported there before this lookup runs.
const TGivenEntry& EntryNamed(std::string_view name, const TPlacedText& text,
                              const TTaskFile& file) {
    for (const TGivenEntry& given : file.Given)
        if (given.Name.Value == name) return given;
    throw TFillFault{text.Place, NoGivenNumber(name, file)};
}

// A rate the course gives as a power of ten; the factor from 1 to 10 needs a positive number.
TPowerOfTen AsPower(const TGivenNumber& number, const TPlacedText& text) {
    // Units is the number as an integer without its decimal point (0,05 has Units 5 and Decimals
    // 2), so its sign is the number's own.
    if (number.Units <= 0)
        throw TFillFault{text.Place,
                         "číslo " + Written(number) +
                             " nelze zapsat mocninou deseti (power_of_ten chce kladné číslo)"};
    return AsPowerOfTen(number);
}

// The result refers into `values`, which must outlive its use.
const TGivenNumber& Named(std::string_view name, const TPlacedText& text, const TTaskFile& file,
                          const TGivenValues& values) {
    for (std::size_t i = 0; i < file.Given.size(); ++i) {
        if (file.Given[i].Name.Value != name) continue;
        // at() throws std::out_of_range, not TFillFault, when `values` is shorter than the file's
        // list.
        if (!values.at(i))
            throw TFillFault{text.Place,
                             "kurz číslo „" + std::string(name) +
                                 "“ nezadává (nemá course), text úlohy ho nemůže uvést"};
        return *values[i];
    }
    throw TFillFault{text.Place, NoGivenNumber(name, file)};
}

// `text` with every `open`name} replaced by what `write` makes of the name inside.
template <typename TWrite>
std::string Filled(const TPlacedText& text, std::string_view open, const TWrite& write) {
    std::string filled;
    std::size_t from = 0;
    // The search goes on in the source text, never in the output, so a number just written is not
    // scanned for marks.
    for (std::size_t at; (at = text.Value.find(open, from)) != std::string::npos;) {
        // The first } ends the name, so a name cannot hold one. In "t = {a} s" the mark is at 4,
        // the name at 5, its end at 6, and copying resumes at 7.
        const std::size_t name = at + open.size(), end = text.Value.find('}', name);
        if (end == std::string::npos)
            throw TFillFault{text.Place, "jméno čísla není uzavřeno znakem „}“"};
        filled += text.Value.substr(from, at - from);
        filled += write(std::string_view(text.Value).substr(name, end - name));
        from = end + 1;
    }
    return filled + text.Value.substr(from);
}

// The noun of `forms` ("hodina/hodiny/hodin", a fourth form after a decimal number where it
// differs from the second: "prvek/prvky/prvků/prvku") that agrees with `number`.
std::string AgreeingNoun(std::string_view forms, const TGivenNumber& number,
                         const TPlacedText& text) {
    std::vector<std::string_view> form;
    for (std::size_t from = 0;;) {
        const std::size_t slash = forms.find('/', from);
        // After the last slash the count is far too large, and substr cuts it to the end of
        // `forms`.
        form.push_back(forms.substr(from, slash - from));
        if (slash == std::string_view::npos) break;
        from = slash + 1;
    }
    // An empty form, as in "hodina//hodin" or after a trailing slash, is refused like a wrong
    // count.
    if (form.size() < 3 || form.size() > 4 ||
        std::find(form.begin(), form.end(), std::string_view()) != form.end())
        throw TFillFault{text.Place, "tvary podstatného jména „" + std::string(forms) +
                                         "“: pište tři (1/2–4/5 a víc), nebo čtyři s tvarem po "
                                         "desetinném čísle, např. :prvek/prvky/prvků/prvku"};
    // With three forms the second also serves after a decimal number.
    return std::string(CzechNounForm(number.Units, number.Decimals, form[0], form[1], form[2],
                                     form.size() == 4 ? form[3] : form[1]));
}

}  // namespace

std::string NoGivenNumber(std::string_view name, const TTaskFile& file) {
    std::string given;
    for (const TGivenEntry& entry : file.Given)
        given += (given.empty() ? "" : ", ") + entry.Name.Value;
    return "neznámé zadané číslo „" + std::string(name) + "“ – zadaná čísla jsou: " + given;
}

std::string FilledText(const TPlacedText& text, const TTaskFile& file, const TGivenValues& values) {
    return Filled(text, "{", [&](std::string_view name) {
        const std::size_t colon = name.find(':');
        const TGivenNumber& number = Named(name.substr(0, colon), text, file, values);
        const bool power = EntryNamed(name.substr(0, colon), text, file).PowerOfTen;
        const std::string_view format =
            colon == std::string_view::npos ? std::string_view() : name.substr(colon + 1);
        // Only these three forms use the power of ten; with a percent or noun format such a number
        // goes on below and is written as a plain decimal.
        if (power && format.empty()) return Written(AsPower(number, text));
        if (power && format == kWordsFormat) return Words(AsPower(number, text));
        if (power && format == kDigitsSpokenFormat) return SpokenDigits(AsPower(number, text));
        if (format == kDigitsSpokenFormat)
            throw TFillFault{text.Place,
                             "zápis „:cislice“ patří jen číslu s power_of_ten = true, "
                             "ne číslu „" +
                                 std::string(name.substr(0, colon)) + "“"};
        // Tested by the colon, not by an empty format: "{a:}" of a plain number is a fault, not
        // the bare number.
        if (colon == std::string_view::npos) return Written(number);
        if (format.find('/') != std::string_view::npos)
            return Written(number) + " " + AgreeingNoun(format, number, text);
        if (name.substr(colon + 1) == kWordsFormat) return Words(number);
        if (name.substr(colon + 1) == kPercentFormat) return Written(number * Given(100)) + " %";
        throw TFillFault{text.Place,
                         "neznámý zápis čísla „:" + std::string(name.substr(colon + 1)) +
                             "“ – známé jsou :" + std::string(kWordsFormat) +
                             ", :" + std::string(kPercentFormat) + ", :" +
                             std::string(kDigitsSpokenFormat) +
                             " a tvary podstatného jména, např. :hodina/hodiny/hodin"};
    });
}

// The whole content of the braces is the name: no format after a colon is split off here.
std::string FilledTex(const TPlacedText& tex, const TTaskFile& file, const TGivenValues& values) {
    return Filled(tex, R"(\given{)", [&](std::string_view name) {
        const TGivenNumber& number = Named(name, tex, file, values);
        if (EntryNamed(name, tex, file).PowerOfTen) return Tex(AsPower(number, tex));
        return Tex(number);
    });
}

std::string FilledTex(const TPlacedText& tex, const TTaskFile& file, const TGivenValues& values,
                      std::string_view name, TGivenNumber inverse) {
    // \given is filled first and \inverse in a second pass over the result, which keeps the
    // original place for its faults.
    const TPlacedText given{FilledTex(tex, file, values), tex.Place};
    return Filled(given, R"(\inverse{)", [&](std::string_view inverted) {
        // `inverse` belongs to one number only, so a mark with another name must not receive it.
        if (inverted != name)
            throw TFillFault{tex.Place, "\\inverse{" + std::string(inverted) +
                                            "} nelze: short_inverse je jen k číslu „" +
                                            std::string(name) + "“"};
        return Tex(inverse);
    });
}

}  // namespace drill
