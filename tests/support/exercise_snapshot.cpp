/*
 * Turns an exercise into plain text, one "key: value" line per fact, so that two states can be
 * compared line by line or by a digest of the text. Snapshot walks the exercise in a fixed order
 * and hands one TWriter to a helper per kind of part; each helper appends its lines under the key
 * prefix it is given, which yields keys such as "value_row[0].cell[1].box". The order of the calls
 * is the order of the lines, so moving a call or renaming a key changes the text even when the
 * exercise is the same. Lists are preceded by their length, and absent optional parts are written
 * as "none". Fnv1a stands apart and folds any text into a 64-bit number.
 */
#include "tests/support/exercise_snapshot.h"

#include <cstdio>
#include <optional>
#include <variant>
#include <vector>


namespace drill::test {

namespace {

// The Czech way of writing a result, as the course's learners see it.
const TNumberFormat kCzech{","};

// Twelve significant digits without trailing zeros: 0.1 + 0.2 is written 0.3, so differences in
// the last bits of a double do not reach the snapshot. The longest output, with sign and exponent,
// fits well within the 40 characters.
std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.12g", value);
    return text;
}

std::string Flag(bool value) { return value ? "ano" : "ne"; }

std::string Tex(const TSymbol& symbol) {
    return symbol.Tex;
}

// The switch has no default, so a compiler can warn when a new enumerator lacks its case; "?" is
// left for a value that matches none.
std::string Verdict(TVerdict verdict) {
    switch (verdict) {
        case TVerdict::None: return "none";
        case TVerdict::Correct: return "correct";
        case TVerdict::Wrong: return "wrong";
    }
    return "?";
}

std::string UnitName(TUnit unit) {
    switch (unit) {
        case TUnit::None: return "none";
        case TUnit::Hours: return "hours";
        case TUnit::PerHour: return "per-hour";
    }
    return "?";
}

class TWriter {
public:
    void Line(const std::string& key, const std::string& value) { Text += key + ": " + value + "\n"; }
    // The count comes first, so an empty list still leaves a line. Two values a and b under
    // "task_text" give "task_text.count: 2", "task_text[0]: a" and "task_text[1]: b".
    void Lines(const std::string& key, const std::vector<std::string>& values) {
        Line(key + ".count", std::to_string(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            Line(key + "[" + std::to_string(i) + "]", values[i]);
    }
    std::string Text;
};

// Serves value rows and step rows alike; the caller's key tells them apart, and fields that one
// kind leaves empty are still written.
void Row(TWriter& out, const std::string& key, const TChoiceRow& row) {
    out.Line(key + ".kind", row.Kind == TRowKind::Value ? "value" : "step");
    out.Line(key + ".caption", row.Caption);
    out.Line(key + ".spoken_caption", row.SpokenCaption);
    // The number of cells is a constant, so no count line is written, unlike for the lists.
    for (std::size_t c = 0; c < kCellsPerRow; ++c) {
        const std::string cell = key + ".cell[" + std::to_string(c) + "]";
        out.Line(cell + ".box", std::to_string(row.Cells[c].Box));
        out.Line(cell + ".symbol", Tex(row.Cells[c].Symbol));
        out.Line(cell + ".checked", Flag(row.Cells[c].Checked));
    }
    out.Line(key + ".correct", std::to_string(row.Correct));
    out.Line(key + ".positive_mark", row.PositiveMark);
    out.Line(key + ".goal", row.Goal);
    out.Line(key + ".symbol_index", row.SymbolIndex);
    out.Line(key + ".worked.tex", row.Worked.Tex);
    // "none" keeps a missing result distinct from a result of 0.
    out.Line(key + ".worked.result",
             row.Worked.Result ? std::to_string(*row.Worked.Result) : std::string("none"));
    out.Line(key + ".worked.substituted", row.Worked.Substituted);
    out.Line(key + ".worked.from_given", row.Worked.FromGiven);
    // A missing second reading leaves one line in place of three, so its appearance or loss
    // changes the keys as well as the values.
    if (row.SecondReading) {
        out.Line(key + ".second_reading.symbol", Tex(row.SecondReading->Symbol));
        out.Line(key + ".second_reading.why", row.SecondReading->Why);
        out.Line(key + ".second_reading.why_spoken", row.SecondReading->WhySpoken);
    } else {
        out.Line(key + ".second_reading", "none");
    }
    std::vector<std::string> others;
    for (const TSymbol& symbol : row.OtherStepsFormulas) others.push_back(Tex(symbol));
    out.Lines(key + ".other_steps_formulas", others);
    out.Line(key + ".verdict", Verdict(row.Verdict));
    // Places are joined by single spaces, with none before the first: 2, 0, 1 becomes "2 0 1". An
    // empty arrangement leaves an empty value.
    std::string arrangement;
    for (const std::size_t place : row.Arrangement)
        arrangement += (arrangement.empty() ? "" : " ") + std::to_string(place);
    out.Line(key + ".arrangement", arrangement);
    out.Line(key + ".judged", row.Judged ? Tex(*row.Judged) : std::string("none"));
    out.Line(key + ".failures", std::to_string(row.Failures));
}

// Records what the line computes as well as what it stores, so a changed formula shows up even if
// the caption, pattern and unit stay the same.
void Result(TWriter& out, const std::string& key, const TResultLine& line) {
    out.Line(key + ".caption", line.Caption);
    out.Line(key + ".pattern", line.Pattern);
    out.Line(key + ".unit", line.Unit);
    out.Line(key + ".unit_kind", UnitName(ResultUnit(line)));
    out.Line(key + ".drops_exact_zeros", Flag(line.DropsExactZeros));
    out.Line(key + ".value", Number(line.Compute()));
    // The format is fixed here, so the written result does not depend on a number format chosen
    // elsewhere. Next to the value at twelve digits it shows what the pattern does to the number.
    out.Line(key + ".written", ResultText(line, kCzech));
    out.Line(key + ".exact", Flag(ResultTextIsExact(line)));
    out.Line(key + ".text", line.Text);
    out.Line(key + ".mistakes.count", std::to_string(line.Mistakes.size()));
    for (std::size_t m = 0; m < line.Mistakes.size(); ++m) {
        const std::string mistake = key + ".mistake[" + std::to_string(m) + "]";
        out.Line(mistake + ".value", Number(line.Mistakes[m].Value));
        out.Line(mistake + ".sentence", std::string(line.Mistakes[m].Sentence));
        out.Line(mistake + ".rounding", Flag(line.Mistakes[m].Rounding));
    }
}

void Text(TWriter& out, const std::string& key, const TFigureText& text) {
    out.Line(key + ".written", text.Written);
    out.Line(key + ".spoken", text.Spoken);
}

void FigureNumber(TWriter& out, const std::string& key, const TFigureNumber& number) {
    out.Line(key + ".value", Number(number.Value));
    out.Line(key + ".pattern", number.Pattern);
    out.Line(key + ".unit", UnitName(number.Unit));
    out.Line(key + ".form", number.Form == TNumberForm::Fixed ? "fixed" : "power-of-ten");
}

// The number is recorded even when NumberWritten is false; the flag is a line of its own and hides
// nothing from the snapshot.
void Quantity(TWriter& out, const std::string& key, const TFigureQuantity& quantity) {
    if (quantity.Name)
        Text(out, key + ".name", *quantity.Name);
    else
        out.Line(key + ".name", "none");
    FigureNumber(out, key + ".number", quantity.Number);
    out.Line(key + ".number_written", Flag(quantity.NumberWritten));
}

void Figures(TWriter& out, const TFigures& figures) {
    if (figures.Diagram) {
        const TBlockDiagram& diagram = *figures.Diagram;
        out.Line("diagram.groups.count", std::to_string(diagram.Groups.size()));
        for (std::size_t g = 0; g < diagram.Groups.size(); ++g) {
            const TBlockGroup& group = diagram.Groups[g];
            const std::string key = "diagram.group[" + std::to_string(g) + "]";
            // This count is the group's own field, not the length of a list written below it.
            out.Line(key + ".count", std::to_string(group.Count));
            Text(out, key + ".name", group.Name);
            out.Line(key + ".each_drawn", Flag(group.EachDrawn));
            Quantity(out, key + ".known", group.Known);
        }
        out.Line("diagram.system.count", std::to_string(diagram.System.size()));
        for (std::size_t s = 0; s < diagram.System.size(); ++s)
            Quantity(out, "diagram.system[" + std::to_string(s) + "]", diagram.System[s]);
    } else {
        out.Line("diagram", "none");
    }
    out.Line("graphs.count", std::to_string(figures.Graphs.size()));
    for (std::size_t g = 0; g < figures.Graphs.size(); ++g) {
        const TGraph& graph = figures.Graphs[g];
        const std::string key = "graph[" + std::to_string(g) + "]";
        // Two-way choices like this one write any kind other than the tested one under the second
        // name, so a third enumerator would need its own text here.
        out.Line(key + ".kind",
                 graph.Kind == TCurveKind::Reliability ? "reliability" : "failure-density");
        Text(out, key + ".formula", graph.Formula);
        out.Line(key + ".subject", graph.Subject);
        out.Line(key + ".value_title", graph.ValueTitle);
        out.Line(key + ".rate", Number(graph.Rate));
        Quantity(out, key + ".time", graph.Time);
        Quantity(out, key + ".value", graph.Value);
        out.Line(key + ".time_marks.count", std::to_string(graph.TimeMarks.size()));
        for (std::size_t m = 0; m < graph.TimeMarks.size(); ++m)
            Quantity(out, key + ".time_mark[" + std::to_string(m) + "]", graph.TimeMarks[m]);
        out.Line(key + ".end", Number(graph.End));
    }
}

void Typed(TWriter& out, const std::vector<TTypedResult>& typed) {
    out.Line("typed.count", std::to_string(typed.size()));
    for (std::size_t t = 0; t < typed.size(); ++t) {
        const std::string key = "typed[" + std::to_string(t) + "]";
        out.Line(key + ".typed", typed[t].Typed);
        out.Line(key + ".judged", typed[t].Judged ? *typed[t].Judged : std::string("none"));
        // Only whether there is a verdict is recorded, not which one it is.
        out.Line(key + ".has_verdict", Flag(typed[t].Verdict.has_value()));
        out.Line(key + ".message", typed[t].Message);
        out.Line(key + ".spoken_message", typed[t].SpokenMessage);
        out.Line(key + ".failures", std::to_string(typed[t].Failures));
        out.Line(key + ".hint_tex", typed[t].HintTex);
    }
}

}  // namespace

// Covers the learner's progress (typed results, checks, help used) along with the task's data, so
// two snapshots of one task match only if both are in the same state.
std::string Snapshot(const TExercise& exercise) {
    TWriter out;
    out.Line("number", std::to_string(exercise.Number));
    out.Line("variant", std::to_string(exercise.Variant));
    out.Lines("task_text", exercise.TaskText);
    out.Lines("selection_text", exercise.SelectionText);
    out.Line("value_rows.count", std::to_string(exercise.ValueRows.size()));
    for (std::size_t r = 0; r < exercise.ValueRows.size(); ++r)
        Row(out, "value_row[" + std::to_string(r) + "]", exercise.ValueRows[r]);
    out.Line("step_rows.count", std::to_string(exercise.StepRows.size()));
    for (std::size_t r = 0; r < exercise.StepRows.size(); ++r)
        Row(out, "step_row[" + std::to_string(r) + "]", exercise.StepRows[r]);
    out.Line("results.count", std::to_string(exercise.Results.size()));
    for (std::size_t r = 0; r < exercise.Results.size(); ++r)
        Result(out, "result[" + std::to_string(r) + "]", exercise.Results[r]);
    // Hints are asked of the exercise by index and follow all the results. With two results the
    // order is result 0, result 1, hint 0, hint 1; merging the loops would interleave them and
    // change the text.
    for (std::size_t r = 0; r < exercise.Results.size(); ++r)
        out.Line("result_hint_tex[" + std::to_string(r) + "]", exercise.ResultHintTex(r));
    Typed(out, exercise.Typed);
    Figures(out, exercise.Figures);
    out.Line("check_offered", Flag(exercise.CheckOffered));
    out.Line("results_shown", Flag(exercise.ResultsShown));
    out.Line("checks", std::to_string(exercise.Checks));
    out.Line("failed_checks", std::to_string(exercise.FailedChecks));
    out.Line("help_used", Flag(exercise.HelpUsed));
    return out.Text;
}

// The caller gives the starting digest, so a text can be hashed in pieces: hashing "b" from the
// digest of "a" equals hashing "ab" at once. An empty text returns the digest unchanged.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t digest) {
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    for (const char c : text) {
        // Without the cast, a byte from 0x80 up, as in UTF-8 Czech letters, would be sign-extended
        // where char is signed: 0xC3 would flip the upper 56 bits too, and the digest would differ
        // between platforms.
        digest ^= static_cast<unsigned char>(c);
        // Unsigned overflow wraps modulo 2^64, which the hash relies on. The multiplication must
        // follow the exclusive or; the other order gives a different hash.
        digest *= kPrime;
    }
    return digest;
}

}  // namespace drill::test
