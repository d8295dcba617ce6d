// Prints every formula of the data, then the small cases that show one rule of placement each,
// one a line as its name, a tab and its TeX, for tex-reference.sh to set with LuaLaTeX.
//
//   formula_list
#include <cstdio>

#include "support/data_formulas.h"

namespace {

struct TCase {
    const char* Name;
    const char* Tex;
};

// A subscript and a superscript beside a slanted letter, the italic correction before a
// bracket and none after an upright letter, a fraction's bar and the null delimiters around
// it, a fraction as an ordinary atom after a unary minus, and plain brackets that keep their
// size around a fraction.
constexpr TCase kRuleCases[] = {
    {"subscript", "F_0"},
    {"superscript", "F^2"},
    {"italic correction", "F(t)"},
    {"upright letter", R"(\mathrm{f}(t))"},
    {"fraction", R"(\frac{1}{\lambda})"},
    {"minus fraction", R"(-\frac{1}{t})"},
    {"plain brackets", R"((\frac{1}{t}))"},
};

}  // namespace

int main() {
    for (const auto& formula : drill::test::DataFormulas()) {
        std::printf("%s\t%s\n", formula.Name.c_str(), formula.Tex.c_str());
    }
    for (const TCase& c : kRuleCases) std::printf("%s\t%s\n", c.Name, c.Tex);
    return 0;
}
