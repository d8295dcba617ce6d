#include "engine/figure_words.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/numbers/format_result.h"
#include "engine/numbers/given_number.h"
#include "engine/numbers/typography.h"

namespace drill {

namespace {

// The time axis reaches this much beyond the farthest time it has to show, then up to a round
// number, so that no marked point or label sits on the edge.
constexpr double kRangeMargin = 1.15;
// Round numbers are these times a power of ten.
constexpr std::array kRoundSteps{1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0};
constexpr std::array kTickSteps{1.0, 2.0, 2.5, 5.0, 10.0};
constexpr int kTicksWanted = 5;
// A reliability curve that stays above this over the whole time axis is drawn over a value
// axis cut below, from here: on an axis from 0 its fall would be a flat line at the top.
constexpr double kCutValueStart = 0.9;
constexpr const char* kEquals = " = ";
// Read as one says a condition: "T alfa rovno 500 hodin".
constexpr const char* kSpokenEquals = " rovno ";
// Between the sides of a glossary formula in words: "R od t se rovná …".
constexpr const char* kSpokenFormulaEquals = " se rovná ";

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// Five or more digits before the separator are grouped by three ("250 000", "10 205,50"), so
// that a figure's long numbers read at a glance; a result line keeps the course's form.
std::string Grouped(std::string number) {
    const std::size_t from = number.starts_with('-') ? 1 : 0;
    std::size_t digits = from;
    while (digits < number.size() && number[digits] >= '0' && number[digits] <= '9') ++digits;
    if (digits - from < 5) return number;
    for (std::size_t at = digits; at > from + 3; at -= 3) number.insert(at - 3, kNonBreakingSpace);
    return number;
}

std::string Fixed(double value, const std::string& pattern, const TNumberFormat& format) {
    return Grouped(Trimmed(FormatResult(value, pattern, "", format)));
}

// The smallest of steps × 10ⁿ at or above `value`.
double RoundUp(double value, const auto& steps) {
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double step : steps)
        if (step * power >= value * (1 - 1e-12)) return step * power;
    return steps.back() * power;
}

bool IsWhole(const std::string& number) {
    return number.find_first_not_of("0123456789" + std::string(kNonBreakingSpace)) ==
           std::string::npos;
}

// Czech counts hours as "1 hodina", "2 hodiny", "5 hodin", and a decimal number "2,5 hodiny".
std::string HoursWord(const std::string& number) {
    if (!IsWhole(number)) return "hodiny";
    if (number == "1") return "hodina";
    if (number == "2" || number == "3" || number == "4") return "hodiny";
    return "hodin";
}

// After "do" the genitive: "do 1 hodiny", "do 2,5 hodiny", "do 2 hodin", "do 500 hodin".
std::string HoursGenitive(const std::string& number) {
    return !IsWhole(number) || number == "1" ? "hodiny" : "hodin";
}

std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : between) + part;
    return text;
}

// The left side of a glossary formula: "R_S(t)" of "R_S(t) = e^(…)", "R s od t" of its words.
std::string LeftSide(const std::string& formula, const std::string& equals = kEquals) {
    return formula.substr(0, formula.find(equals));
}

// An axis's title: the quantity's name without the glossary's parenthesis ("(spolehlivost)"),
// its symbol and unit.
std::string Quantity(const TTerm& term) {
    std::string name = term.Meaning;
    if (const auto open = name.find(" ("); open != std::string::npos) name.erase(open);
    return name + " " + term.Written + (*term.Unit ? " " : "") + term.Unit;
}

}  // namespace

TFigureText Symbol(const TSymbol& symbol, const std::string& index) {
    const TTerm& term = Term(symbol);
    if (index.empty()) return {term.Written, term.Spoken};
    return {std::string(term.Written) + "_" + index, std::string(term.Spoken) + " " + index};
}

TFigureText SymbolAt(const TSymbol& symbol, const TFigureNumber& time,
                     const TNumberFormat& format) {
    const TFigureText name = Symbol(symbol);
    const TFigureText at = NumberText(time, format);
    return {name.Written + "(" + at.Written + ")", name.Spoken + " v čase " + at.Spoken};
}

TFigureText NumberText(const TFigureNumber& number, const TNumberFormat& format) {
    TFigureText text;
    if (number.Form == TNumberForm::PowerOfTen) {
        const int exponent = static_cast<int>(std::floor(std::log10(number.Value) + 1e-9));
        const std::string factor =
            Fixed(number.Value / std::pow(10.0, exponent), number.Pattern, format);
        const bool one = factor == "1";
        text.Written = (one ? "" : factor + " · ") + "10" + Superscript(exponent);
        text.Spoken = (one ? "" : factor + " krát ") + "10 na " + (exponent < 0 ? "minus " : "") +
                      AccusativeOrdinal(std::abs(exponent));
    } else {
        text.Written = text.Spoken = Fixed(number.Value, number.Pattern, format);
    }
    switch (number.Unit) {
        case TUnit::None:
            break;
        case TUnit::Hours:
            text.Spoken += " " + HoursWord(text.Written);
            text.Written += " h";
            break;
        case TUnit::PerHour:
            text.Written += " 1/h";
            text.Spoken += " za hodinu";
            break;
    }
    return text;
}

TFigureText QuantityText(const TFigureQuantity& quantity, const TNumberFormat& format) {
    if (!quantity.NumberWritten) return quantity.Name.value_or(TFigureText{});
    const TFigureText number = NumberText(quantity.Number, format);
    if (!quantity.Name) return number;
    return {quantity.Name->Written + kEquals + number.Written,
            quantity.Name->Spoken + kSpokenEquals + number.Spoken};
}

TGraph MakeGraph(TCurveKind kind, const TSymbol& formula, const TSymbol& valueSymbol,
                 std::string subject, double rate, TFigureQuantity time, TFigureQuantity value,
                 std::vector<TFigureQuantity> timeMarks, const std::vector<double>& reach) {
    const TTerm& curve = Term(formula);
    double farthest = 0;
    for (const double hours : reach) farthest = std::max(farthest, hours);
    return {kind,
            {curve.Written, curve.Spoken},
            std::move(subject),
            Quantity(Term(valueSymbol)),
            rate,
            std::move(time),
            std::move(value),
            std::move(timeMarks),
            RoundUp(farthest * kRangeMargin, kRoundSteps)};
}

double CurveValue(const TGraph& graph, double hours) {
    const double survival = std::exp(-graph.Rate * hours);
    return graph.Kind == TCurveKind::Reliability ? survival : graph.Rate * survival;
}

double ValueAxisEnd(const TGraph& graph) {
    return graph.Kind == TCurveKind::Reliability ? 1.0
                                                 : RoundUp(graph.Rate * kRangeMargin, kRoundSteps);
}

double ValueAxisStart(const TGraph& graph) {
    const bool flat =
        graph.Kind == TCurveKind::Reliability && CurveValue(graph, graph.End) > kCutValueStart;
    return flat ? kCutValueStart : 0;
}

namespace {

double TickStep(double start, double end) {
    return RoundUp((end - start) / kTicksWanted, kTickSteps);
}

}  // namespace

std::vector<double> AxisTicks(double start, double end) {
    const double step = TickStep(start, end);
    std::vector<double> ticks;
    for (int i = 0; start + i * step <= end + (end - start) * 1e-9; ++i)
        ticks.push_back(start + i * step);
    return ticks;
}

std::string TickText(double value, double start, double end, const TNumberFormat& format) {
    if (value == 0) return "0";
    const double step = TickStep(start, end);
    int decimals = 0;
    while (decimals < 12 && std::abs(step * std::pow(10.0, decimals) -
                                     std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    return Fixed(value, "%." + std::to_string(decimals) + "f", format);
}

bool BeyondRange(const TGraph& graph, const TFigureQuantity& mark) {
    return mark.Number.Value > graph.End;
}

std::string GraphHeading(const TGraph& graph) { return "Graf " + graph.Subject; }

std::string CurveName(const TGraph& graph) { return LeftSide(graph.Formula.Written); }

std::string GraphName(const TGraph& graph) {
    return GraphHeading(graph) + " " + LeftSide(graph.Formula.Spoken, kSpokenFormulaEquals);
}

std::string TimeAxisTitle() { return Quantity(Term(TSymbol{"t"})); }

std::string PointLabel(const TGraph& graph, const TNumberFormat& format) {
    return "(" + QuantityText(graph.Time, format).Written + "; " +
           QuantityText(graph.Value, format).Written + ")";
}

std::string TimeMarkLabel(const TGraph& graph, const TFigureQuantity& mark,
                          const TNumberFormat& format) {
    const std::string text = QuantityText(mark, format).Written;
    return BeyondRange(graph, mark) ? text + " leží mimo graf →" : text;
}

std::string GraphDescription(const TGraph& graph, const TNumberFormat& format) {
    const TFigureText time = QuantityText(graph.Time, format);
    const TFigureText value = QuantityText(graph.Value, format);
    const std::string end = NumberText({graph.End, "%.0f"}, format).Spoken;
    std::string text = "Křivka podle vztahu " + graph.Formula.Spoken + ", pro čas od 0 do " + end +
                       " " + HoursGenitive(end) + ".";
    if (const double start = ValueAxisStart(graph); start > 0)
        text += " Osa hodnot je zkrácená, začíná na " +
                TickText(start, start, ValueAxisEnd(graph), format) + ".";
    text += " Vyznačený bod: čas " + time.Spoken + ", " + (graph.Value.Name ? "" : "hodnota ") +
            value.Spoken + ".";
    for (const TFigureQuantity& mark : graph.TimeMarks) {
        const std::string spoken = QuantityText(mark, format).Spoken;
        text += BeyondRange(graph, mark) ? " Za koncem časové osy, mimo graf, leží " + spoken + "."
                                         : " Na časové ose je vyznačeno " + spoken + ".";
    }
    return text;
}

std::string GroupBlockText(const TBlockGroup& group) {
    return std::to_string(group.Count) + " × " + group.Name.Written;
}

std::string ChainCountText(const TBlockGroup& group) {
    return std::string(Term(TSymbol{"N"}).Written) + kEquals + std::to_string(group.Count);
}

std::string BlockDiagramDescription(const TBlockDiagram& diagram, const TNumberFormat& format) {
    std::vector<std::string> groups;
    for (const TBlockGroup& group : diagram.Groups) {
        const std::string count = std::to_string(group.Count);
        groups.push_back(count + " " + group.Name.Spoken + ", u každého " +
                         QuantityText(group.Known, format).Spoken);
    }
    std::vector<std::string> system;
    for (const TFigureQuantity& quantity : diagram.System)
        system.push_back(QuantityText(quantity, format).Spoken);
    return "Sériový systém od vstupu k výstupu: " + Joined(groups, "; za nimi ") +
           ". Celý systém: " + Joined(system, ", ") + ".";
}

}  // namespace drill
