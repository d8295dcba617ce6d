#include "engine/tasks/task_file_pool.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "engine/tex/formula_value.h"
#include "engine/tasks/task_file_texts.h"
#include "engine/tex/tex_parser.h"

namespace drill {

namespace {

// The condition's bounds are decimals, as the given numbers are: a value that lands on one
// only within the rounding of extended precision lies on it (λt = 0,00001 · 1000 = 0,01).
constexpr long double kOnTheBound = 1e-12L;

long double ValueOf(const TFormulaValue& value, const TPlacedText& formula,
                    const TGivenValues& values) {
    if (!value.Value) throw TFillFault{formula.Place, WhyNoValue(*value.Error, values)};
    return *value.Value;
}

// 10^n, exact for the decimals a number keeps; a pool rounds a number some hundred thousand
// times, where powl took a quarter of its time.
long double TenTo(int n) {
    if (n < 0) return std::pow(10.0L, n);
    long double power = 1;
    for (int i = 0; i < n; ++i) power *= 10;
    return power;
}

TGivenNumber Rounded(long double value, const TDerivedEntry& derived, const TPlacedText& formula) {
    int decimals = derived.Decimals.value_or(0);
    if (derived.SignificantDigits && value != 0)
        decimals = *derived.SignificantDigits - 1 -
                   static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // Rounded to tens or more (12 345 to two significant digits), it has no decimals.
    const long double scale = TenTo(decimals), units = std::round(value * scale);
    constexpr long double kMostUnits = 1e18L;
    if (std::fabs(units) > kMostUnits)
        throw TFillFault{formula.Place, "číslo je příliš velké, aby zůstalo přesné: " +
                                            std::to_string(static_cast<double>(value))};
    if (decimals >= 0) return Given(static_cast<long long>(units), decimals);
    return Given(std::llround(units / scale));
}

// A derived number's value for the numbers before it.
TGivenNumber DerivedValue(const TTaskFile& file, const TGivenEntry& given,
                          const TGivenValues& before) {
    const TFormulaValue value =
        EvaluateTex(given.Derived->Formula.Value, GivenSymbols(file, before));
    return Rounded(ValueOf(value, given.Derived->Formula, before), *given.Derived,
                   given.Derived->Formula);
}

// The sides of a chain of \le, split in its TeX: the evaluator knows only = as a relation.
// "\left" is no \le.
std::vector<std::string> BoundsOf(const std::string& condition) {
    constexpr std::string_view kLe = R"(\le)";
    std::vector<std::string> sides;
    std::size_t from = 0;
    for (std::size_t at = 0; (at = condition.find(kLe, at)) != std::string::npos;) {
        at += kLe.size();
        if (at < condition.size() && std::isalpha(static_cast<unsigned char>(condition[at])))
            continue;
        sides.push_back(condition.substr(from, at - kLe.size() - from));
        from = at;
    }
    sides.push_back(condition.substr(from));
    return sides;
}

// The numbers are exact decimals: equal values are equal numbers.
bool AllDifferent(const TTaskFile& file, const TGivenValues& values) {
    std::vector<TGivenNumber> seen;
    for (const TPlacedText& name : file.Different) {
        const auto given =
            std::find_if(file.Given.begin(), file.Given.end(),
                         [&name](const TGivenEntry& g) { return g.Name.Value == name.Value; });
        const auto index = static_cast<std::size_t>(given - file.Given.begin());
        if (given == file.Given.end() || index >= values.size() || !values[index])
            throw TFillFault{name.Place, NoGivenNumber(name.Value, file)};
        if (std::find(seen.begin(), seen.end(), *values[index]) != seen.end()) return false;
        seen.push_back(*values[index]);
    }
    return true;
}

// A formula of the pool read once: task 2's two hundred thousand combinations are tried in
// a fraction of a second, where reading the TeX for each took seconds.
class TReadOnce {
public:
    explicit TReadOnce(std::string tex) : Tex(std::move(tex)), Parsed(ParseTex(Tex)) {}

    TFormulaValue Value(const TSymbolValues& symbols) const {
        // TeX that does not parse has no value: EvaluateTex tells why.
        return Parsed.Error ? EvaluateTex(Tex, symbols) : EvaluateFormula(Parsed.Root, symbols);
    }

private:
    std::string Tex;
    TParsedFormula Parsed;
};

// The first `count` given numbers by their names, declared once and given each combination's
// values: a formula knows only the numbers before its own, as CourseValues lets it.
class TPoolSymbols {
public:
    TPoolSymbols(const TTaskFile& file, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            Places.push_back(Symbols.Declare(file.Given[i].Name.Value, 0));
    }

    const TSymbolValues& For(const TGivenValues& values) {
        for (std::size_t i = 0; i < Places.size(); ++i)
            Symbols.SetValue(Places[i], values.at(i)->Value());
        return Symbols;
    }

private:
    TSymbolValues Symbols;
    std::vector<std::size_t> Places;
};

std::vector<TReadOnce> ConditionSides(const TTaskFile& file) {
    std::vector<TReadOnce> sides;
    if (!file.Condition) return sides;
    for (std::string& side : BoundsOf(file.Condition->Value)) sides.emplace_back(std::move(side));
    if (sides.size() < 2)
        throw TFillFault{
            file.Condition->Place,
            "condition má být řetězec nerovností \\le, např. '0{,}01 \\le \\lambda t \\le 2'"};
    return sides;
}

bool Fits(const TTaskFile& file, const std::vector<TReadOnce>& sides, const TSymbolValues& symbols,
          const TGivenValues& values) {
    if (!AllDifferent(file, values)) return false;
    std::vector<long double> bounds;
    for (const TReadOnce& side : sides)
        bounds.push_back(ValueOf(side.Value(symbols), *file.Condition, values));
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const long double low = bounds[i], high = bounds[i + 1];
        if (low > high + kOnTheBound * std::max(std::fabs(low), std::fabs(high))) return false;
    }
    return true;
}

}  // namespace

std::string WhyNoValue(const TValueError& error, const TGivenValues& values) {
    std::string numbers;
    for (const auto& value : values)
        if (value) numbers += (numbers.empty() ? "" : "; ") + Written(*value);
    return "vzorec nemá hodnotu pro zadaná čísla " + numbers + ": " + error.Describe();
}

TGivenValues CourseValues(const TTaskFile& file) {
    TGivenValues values;
    for (const TGivenEntry& given : file.Given)
        values.push_back(given.Course || !given.Derived
                             ? given.Course
                             : std::optional(DerivedValue(file, given, values)));
    return values;
}

TSymbolValues GivenSymbols(const TTaskFile& file, const TGivenValues& values) {
    TSymbolValues symbols;
    for (std::size_t i = 0; i < file.Given.size() && i < values.size(); ++i)
        if (values[i]) symbols.Declare(file.Given[i].Name.Value, values[i]->Value());
    return symbols;
}

std::size_t WalkTaskFilePool(const TTaskFile& file, const TPoolMemberVisit& visit) {
    const TGivenValues course = CourseValues(file);
    // Each given number's choice; a derived one has a single one, its formula.
    std::vector<std::size_t> digits(file.Given.size(), 0), counts;
    std::vector<std::optional<TReadOnce>> formulas(file.Given.size());
    std::vector<std::optional<TPoolSymbols>> before(file.Given.size());
    for (std::size_t i = 0; i < file.Given.size(); ++i) {
        const TGivenEntry& given = file.Given[i];
        counts.push_back(given.Derived ? 1 : given.Values.size());
        if (!given.Derived) continue;
        formulas[i].emplace(given.Derived->Formula.Value);
        before[i].emplace(file, i);
    }
    std::size_t combinations = 1;
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (__builtin_mul_overflow(combinations, counts[i], &combinations) ||
            combinations > kMostPoolMembers)
            throw TFillFault{file.Given[i].Name.Place, "zadaná čísla mají víc než " +
                                                           std::to_string(kMostPoolMembers) +
                                                           " kombinací hodnot"};
    const std::vector<TReadOnce> sides = ConditionSides(file);
    TPoolSymbols all(file, file.Given.size());
    const auto isCourse = [&course](const TGivenValues& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            if (course[i] && values[i] != course[i]) return false;
        return true;
    };
    std::size_t members = 0;
    for (;;) {
        TGivenValues values;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const TGivenEntry& given = file.Given[i];
            if (!given.Derived) {
                values.emplace_back(given.Values[digits[i]]);
                continue;
            }
            const TPlacedText& formula = given.Derived->Formula;
            values.emplace_back(
                Rounded(ValueOf(formulas[i]->Value(before[i]->For(values)), formula, values),
                        *given.Derived, formula));
        }
        if (!isCourse(values) && Fits(file, sides, all.For(values), values))
            visit(members++, std::move(values));
        // The last digit runs fastest; past the first digit's end every combination was made.
        std::size_t i = digits.size();
        while (i-- > 0 && ++digits[i] == counts[i]) digits[i] = 0;
        if (i == static_cast<std::size_t>(-1)) return members;
    }
}

std::vector<TGivenValues> TaskFilePool(const TTaskFile& file) {
    std::vector<TGivenValues> pool;
    WalkTaskFilePool(file,
                     [&pool](std::size_t, TGivenValues&& values) { pool.push_back(std::move(values)); });
    return pool;
}

}  // namespace drill
