/*
 * Makes an exercise's figures, a block diagram and graphs, from the entries of its task file.
 * FileFigures sets up a TFigureMaker over the file, the given numbers, the exercise and the
 * symbols, and asks it for each part; all numbers in the figures pass through its Number. The
 * exercise must be finished and the symbols must hold the results' names already, since figures
 * copy the results' patterns and evaluate formulas with those symbols. An entry that cannot be
 * filled throws a TFillFault with its place in the file.
 */
#include "engine/tasks/task_file_figures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/figure_words.h"
#include "engine/glossary.h"
#include "engine/numbers/format_result.h"
#include "engine/numbers/given_number.h"
#include "engine/tasks/task_file_texts.h"

namespace drill {

namespace {

// What each kind of graph a task file names draws: its curve's formula, the symbol of its
// value axis and what it is a graph of.
struct TCurveOfKind {
    std::string_view Kind;
    TCurveKind Curve;
    const char* Formula;      // TeX
    const char* ValueSymbol;  // TeX
    const char* Subject;
};

// Kinds are matched letter for letter with the file's word. The message in Graph lists them by
// hand, so a kind added here has to be added there too.
const std::array<TCurveOfKind, 3> kCurves{{
    {"spolehlivost", TCurveKind::Reliability, R"(R(t) = \mathrm{e}^{-\lambda t})", "R",
     "spolehlivosti"},
    {"spolehlivost systému", TCurveKind::Reliability,
     R"(R_\mathrm{S}(t) = \mathrm{e}^{-\lambda_\mathrm{S} \cdot t})", R"(R_\mathrm{S})",
     "spolehlivosti systému"},
    {"hustota", TCurveKind::FailureDensity, R"(f(t) = \lambda \cdot \mathrm{e}^{-\lambda t})", "f",
     "hustoty pravděpodobnosti poruch"},
}};

std::string DecimalsPattern(int decimals) { return "%." + std::to_string(decimals) + "f"; }

// The pattern that writes a result as its line does: a variant's exact result without the
// zeros its line leaves out (0,282, not 0,2820), so that a figure reads as the result.
std::string WrittenPattern(const TResultLine& line) {
    if (!line.DropsExactZeros) return line.Pattern;
    // Counts the digits straight after the first comma and stops at anything else, such as a unit
    // that follows. Text without a comma has 0 decimals.
    const auto decimalsOf = [](const std::string& written) {
        const std::size_t mark = written.find(',');
        std::size_t decimals = 0;
        while (mark != std::string::npos && mark + 1 + decimals < written.size() &&
               std::isdigit(static_cast<unsigned char>(written[mark + 1 + decimals])))
            ++decimals;
        return static_cast<int>(decimals);
    };
    // The comma is asked for explicitly because decimalsOf looks for one.
    const TNumberFormat comma{","};
    const int written = decimalsOf(ResultText(line, comma));
    // The result is written both ways and the decimals compared: 0.282 with "%.4f" is "0,282" in
    // its line and "0,2820" by the pattern, 3 against 4, so the figure gets "%.3f". With equal
    // counts the line's own pattern stands.
    return written == decimalsOf(FormatResult(line.Compute(), line.Pattern, "", comma))
               ? line.Pattern
               : DecimalsPattern(written);
}

// Gives the index rather than the number, because callers need the file's entry as well as its
// value. A name without a value in this set of numbers counts as unknown.
std::size_t GivenIndex(const TPlacedText& name, const TTaskFile& file, const TGivenValues& values) {
    for (std::size_t i = 0; i < file.Given.size(); ++i)
        if (file.Given[i].Name.Value == name.Value && values.at(i)) return i;
    throw TFillFault{name.Place, "neznámé zadané číslo „" + name.Value + "“"};
}

// Holds references only, so the file, values, exercise and symbols must outlive it; FileFigures
// keeps it no longer than its own call.
class TFigureMaker {
public:
    TFigureMaker(const TTaskFile& file, const TGivenValues& values, const TExercise& exercise,
                 const TSymbolValues& symbols)
        : File(file), Values(values), Exercise(exercise), Symbols(symbols) {}

    // Gives the value together with the pattern to write it by. A given number keeps the decimals
    // it was given with, a result follows its line, and a formula takes the decimals its entry
    // states.
    TFigureNumber Number(const TFigureNumberEntry& entry) const {
        using enum TFigureNumberEntry::TFrom;
        switch (entry.From) {
            case Given: {
                const std::size_t index = GivenIndex(entry.Name, File, Values);
                const TGivenNumber value = *Values[index];
                // The value stays the whole number, but the decimals are those of the factor
                // before the power of ten: a factor of 2.5 gives "%.1f".
                if (File.Given[index].PowerOfTen)
                    return {static_cast<double>(value.Value()),
                            DecimalsPattern(AsPowerOfTen(value).Factor.Decimals), entry.Unit,
                            TNumberForm::PowerOfTen};
                return {static_cast<double>(value.Value()), DecimalsPattern(value.Decimals),
                        entry.Unit};
            }
            case Result: {
                const int result = entry.Result.Value;
                // The file counts results from 1, so 0 is refused here, before 1 is taken off for
                // the index.
                if (result < 1 || result > static_cast<int>(Exercise.Results.size()))
                    throw TFillFault{entry.Result.Place, "výsledek " + std::to_string(result) + " úloha nemá"};
                const TResultLine& line = Exercise.Results[static_cast<std::size_t>(result - 1)];
                const double value = line.Compute();
                // A time beside an axis: whole hours without decimals, others to two.
                if (entry.Unit == TUnit::Hours)
                    return {value, value == std::round(value) ? "%.0f" : "%.2f", entry.Unit};
                return {value, WrittenPattern(line), entry.Unit};
            }
            case Formula: {
                // The symbols include the names that results declared, so a figure's formula may
                // build on a result as well as on given numbers.
                const TFormulaValue value =
                    EvaluateTex(FilledTex(entry.Name, File, Values), Symbols);
                if (!value.Value)
                    throw TFillFault{entry.Name.Place, WhyNoValue(*value.Error, Values)};
                return {static_cast<double>(*value.Value), DecimalsPattern(entry.Decimals),
                        entry.Unit};
            }
        }
        // Reached only when From is none of the three kinds above, each of which returns or
        // throws.
        return {};
    }

    TFigureQuantity Quantity(const TFigureQuantityEntry& entry) const {
        // The name starts out empty and stays so for an entry without a symbol; the number is
        // worked out either way.
        TFigureQuantity quantity{std::nullopt, Number(entry.Number), entry.Written};
        if (entry.Symbol) {
            const TSymbol& key = *entry.Symbol;
            // The time is written as the figure writes it; whole hours read alike in every
            // number format.
            quantity.Name = entry.At ? SymbolAt(key, Number(*entry.At), TNumberFormat{})
                                     : Symbol(key, entry.Index);
        }
        return quantity;
    }

    // Looks the curve up by its kind, then turns the entry's time, marks, rate and value into
    // numbers for MakeGraph. An unknown kind is refused before any of them is worked out.
    TGraph Graph(const TGraphEntry& entry) const {
        const auto curve = std::find_if(kCurves.begin(), kCurves.end(), [&entry](const auto& c) {
            return c.Kind == entry.Kind.Value;
        });
        if (curve == kCurves.end())
            throw TFillFault{entry.Kind.Place,
                             "neznámý druh grafu „" + entry.Kind.Value +
                                 "“ – známé jsou spolehlivost, spolehlivost systému, hustota"};
        const TFigureQuantity time = Quantity(entry.Time);
        std::vector<TFigureQuantity> marks;
        // Begins with the graph's own time, so it is never empty; a mark's time joins it only
        // where the entry says Reached, though each mark is handed over in marks.
        std::vector<double> reach{time.Number.Value};
        for (const TFigureQuantityEntry& mark : entry.TimeMarks) {
            marks.push_back(Quantity(mark));
            if (mark.Reached) reach.push_back(marks.back().Number.Value);
        }
        // Of the rate only the value is used; its pattern and unit are dropped.
        return MakeGraph(curve->Curve, TSymbol{curve->Formula}, TSymbol{curve->ValueSymbol},
                         curve->Subject,
                         Number(entry.Rate).Value, time, Quantity(entry.Value), std::move(marks),
                         reach);
    }

    int Count(const TFigureGroupEntry& group) const {
        // The file gives a count either as a plain number or by the name of a given number, which
        // then changes with the variant.
        if (const int* count = std::get_if<int>(&group.Count)) return *count;
        const TPlacedText& name = std::get<TPlacedText>(group.Count);
        const TGivenNumber value = *Values[GivenIndex(name, File, Values)];
        // With no decimals, Units is the number itself and can be returned as the count; with
        // decimals it would be a scaled one.
        if (value.Decimals != 0) throw TFillFault{name.Place, "počet „" + name.Value + "“ není celé číslo"};
        return static_cast<int>(value.Units);
    }

private:
    const TTaskFile& File;
    const TGivenValues& Values;
    const TExercise& Exercise;
    const TSymbolValues& Symbols;
};

}  // namespace

TFigures FileFigures(const TTaskFile& file, const TGivenValues& values, const TExercise& exercise,
                     const TSymbolValues& symbols) {
    const TFigureMaker maker(file, values, exercise, symbols);
    const TFiguresEntry& entry = file.Figures;
    TFigures figures;
    // Without groups and system quantities Diagram is left unset, rather than set to an empty
    // diagram.
    if (!entry.Groups.empty() || !entry.System.empty()) {
        TBlockDiagram diagram;
        for (const TFigureGroupEntry& group : entry.Groups)
            diagram.Groups.push_back({maker.Count(group),
                                      {group.Name, group.Spoken},
                                      group.EachDrawn,
                                      maker.Quantity(group.Known)});
        for (const TFigureQuantityEntry& known : entry.System)
            diagram.System.push_back(maker.Quantity(known));
        figures.Diagram = std::move(diagram);
    }
    for (const TGraphEntry& graph : entry.Graphs) figures.Graphs.push_back(maker.Graph(graph));
    return figures;
}

}  // namespace drill
