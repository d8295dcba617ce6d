#include "engine/figure_words.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/format_result.h"

namespace drill {

namespace {

// The time axis reaches this much beyond the farthest time it has to show, then up to a round
// number, so that no marked point or label sits on the edge.
constexpr double kRangeMargin = 1.15;
// Round numbers are these times a power of ten.
constexpr std::array kRoundSteps{1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0};
constexpr std::array kTickSteps{1.0, 2.0, 2.5, 5.0, 10.0};
constexpr int kTicksWanted = 5;
constexpr const char* kEquals = " = ";
// Read as one says a condition: "T alfa rovno 500 hodin".
constexpr const char* kSpokenEquals = " rovno ";

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string Fixed(double value, const std::string& pattern, const TNumberFormat& format) {
    return Trimmed(FormatResult(value, pattern, "", format));
}

// The smallest of steps × 10ⁿ at or above `value`.
double RoundUp(double value, const auto& steps) {
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double step : steps)
        if (step * power >= value * (1 - 1e-12)) return step * power;
    return steps.back() * power;
}

// Accusative ordinals of "deset na minus šestou".
std::string Ordinal(int n) {
    static constexpr std::array kOrdinals{"nultou", "první", "druhou", "třetí",  "čtvrtou",
                                          "pátou",  "šestou", "sedmou", "osmou", "devátou"};
    return n >= 0 && n < static_cast<int>(kOrdinals.size()) ? kOrdinals[static_cast<std::size_t>(n)]
                                                           : std::to_string(n);
}

std::string Superscript(int n) {
    static constexpr std::array kDigits{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = n < 0 ? "⁻" : "";
    for (const char c : std::to_string(std::abs(n))) text += kDigits[static_cast<std::size_t>(c - '0')];
    return text;
}

// Czech counts hours as "1 hodina", "2 hodiny", "5 hodin", and a decimal number "2,5 hodiny".
std::string HoursWord(const std::string& number) {
    if (number.find_first_not_of("0123456789") != std::string::npos) return "hodiny";
    if (number == "1") return "hodina";
    if (number == "2" || number == "3" || number == "4") return "hodiny";
    return "hodin";
}

std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : between) + part;
    return text;
}

// The left side of a glossary formula: "R_S(t)" of "R_S(t) = e^(…)".
std::string LeftSide(const std::string& formula) { return formula.substr(0, formula.find(kEquals)); }

std::string Quantity(const TTerm& term) {
    return std::string(term.Meaning) + " " + term.Written + (*term.Unit ? " " : "") + term.Unit;
}

}  // namespace

TFigureText Symbol(TTermKey key, const std::string& index) {
    const TTerm& term = *FindTerm(key);
    if (index.empty()) return {term.Written, term.Spoken};
    return {std::string(term.Written) + "_" + index, std::string(term.Spoken) + " " + index};
}

TFigureText SymbolAt(TTermKey key, const TFigureNumber& time, const TNumberFormat& format) {
    const TFigureText name = Symbol(key);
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
                      Ordinal(std::abs(exponent));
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

TGraph MakeGraph(TPictureId formula, TTermKey valueSymbol, std::string subject, double rate,
                 TFigureQuantity time, TFigureQuantity value,
                 std::vector<TFigureQuantity> timeMarks, const std::vector<double>& reach) {
    const TTerm& curve = *FindTerm(formula);
    double farthest = 0;
    for (const double hours : reach) farthest = std::max(farthest, hours);
    return {formula == TPictureId::P25 ? TCurveKind::FailureDensity : TCurveKind::Reliability,
            {curve.Written, curve.Spoken},
            std::move(subject),
            Quantity(*FindTerm(valueSymbol)),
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

std::vector<double> AxisTicks(double end) {
    const double step = RoundUp(end / kTicksWanted, kTickSteps);
    std::vector<double> ticks;
    for (int i = 0; i * step <= end * (1 + 1e-9); ++i) ticks.push_back(i * step);
    return ticks;
}

std::string TickText(double value, double end, const TNumberFormat& format) {
    if (value == 0) return "0";
    const double step = RoundUp(end / kTicksWanted, kTickSteps);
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
    std::string curve = CurveName(graph);
    for (char& c : curve)
        if (c == '_') c = ' ';
    return GraphHeading(graph) + " " + curve;
}

std::string TimeAxisTitle() { return Quantity(*FindTerm('t')); }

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
    std::string text = "Křivka " + graph.Formula.Spoken + ", pro čas od 0 do " +
                       NumberText({graph.End, "%.0f", TUnit::Hours}, format).Spoken +
                       ". Vyznačený bod: čas " + time.Spoken + ", " +
                       (graph.Value.Name ? "" : "hodnota ") + value.Spoken + ".";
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
    return std::string(FindTerm('N')->Written) + kEquals + std::to_string(group.Count);
}

std::string BlockDiagramDescription(const TBlockDiagram& diagram,
                                    const TNumberFormat& format) {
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
