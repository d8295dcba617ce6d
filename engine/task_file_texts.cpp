#include "engine/task_file_texts.h"

#include <cstddef>
#include <string_view>

namespace drill {

namespace {

constexpr std::string_view kWordsFormat = "slovy", kPercentFormat = "procenta";

const TGivenNumber& Named(std::string_view name, const TPlacedText& text, const TTaskFile& file,
                          const TGivenValues& values) {
    for (std::size_t i = 0; i < file.Given.size(); ++i) {
        if (file.Given[i].Name.Value != name) continue;
        if (!values.at(i))
            throw TFillFault{text.Place, "the course gives no number " + std::string(name)};
        return *values[i];
    }
    throw TFillFault{text.Place, "no given number " + std::string(name)};
}

// `text` with every `open`name} replaced by what `write` makes of the name inside.
template <typename TWrite>
std::string Filled(const TPlacedText& text, std::string_view open, const TWrite& write) {
    std::string filled;
    std::size_t from = 0;
    for (std::size_t at; (at = text.Value.find(open, from)) != std::string::npos;) {
        const std::size_t name = at + open.size(), end = text.Value.find('}', name);
        if (end == std::string::npos)
            throw TFillFault{text.Place, "a number's name is not closed by }"};
        filled += text.Value.substr(from, at - from);
        filled += write(std::string_view(text.Value).substr(name, end - name));
        from = end + 1;
    }
    return filled + text.Value.substr(from);
}

}  // namespace

std::string FilledText(const TPlacedText& text, const TTaskFile& file, const TGivenValues& values) {
    return Filled(text, "{", [&](std::string_view name) {
        const std::size_t colon = name.find(':');
        const TGivenNumber& number = Named(name.substr(0, colon), text, file, values);
        if (colon == std::string_view::npos) return Written(number);
        if (name.substr(colon + 1) == kWordsFormat) return Words(number);
        if (name.substr(colon + 1) == kPercentFormat) return Written(number * Given(100)) + " %";
        throw TFillFault{
            text.Place, "no way of writing a number called " + std::string(name.substr(colon + 1))};
    });
}

std::string FilledTex(const TPlacedText& tex, const TTaskFile& file, const TGivenValues& values) {
    return Filled(tex, R"(\given{)",
                  [&](std::string_view name) { return Tex(Named(name, tex, file, values)); });
}

std::string FilledTex(const TPlacedText& tex, const TTaskFile& file, const TGivenValues& values,
                      std::string_view name, TGivenNumber inverse) {
    const TPlacedText given{FilledTex(tex, file, values), tex.Place};
    return Filled(given, R"(\inverse{)", [&](std::string_view inverted) {
        if (inverted != name)
            throw TFillFault{tex.Place, "no short inverse of " + std::string(inverted) +
                                            ", only of " + std::string(name)};
        return Tex(inverse);
    });
}

}  // namespace drill
