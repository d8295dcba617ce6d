#include "support/exercise_snapshot.h"

#include <charconv>
#include <sstream>

#include "engine/symbol_tex.h"

namespace drill::test {

namespace {

// Whatever the C library's locale: the engine's tests run under several.
std::string Number(double value) {
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 12);
    return {text, end.ptr};
}

const char* Flag(bool on) { return on ? "ano" : "ne"; }

void Text(std::ostringstream& out, std::string_view key, std::string_view text) {
    // A line break inside a text stays visible and keeps one fact on one line.
    out << key << ": ";
    for (const char c : text) {
        if (c == '\n')
            out << "\\n";
        else
            out << c;
    }
    out << '\n';
}

void Row(std::ostringstream& out, const TChoiceRow& row) {
    out << "row " << (row.Kind == TRowKind::Value ? "value" : "step") << '\n';
    Text(out, "  caption", row.Caption);
    Text(out, "  spoken", row.SpokenCaption);
    for (const TChoiceCell& cell : row.Cells)
        Text(out, "  cell " + std::to_string(cell.Box), SymbolTex(cell.Symbol));
    out << "  right " << row.Correct << '\n';
    Text(out, "  mark", row.PositiveMark);
    Text(out, "  goal", row.Goal);
    Text(out, "  index", row.SymbolIndex);
    Text(out, "  worked", row.Worked.Tex);
    out << "  worked result " << (row.Worked.Result ? std::to_string(*row.Worked.Result) : "-")
        << '\n';
    Text(out, "  substituted", row.Worked.Substituted);
    Text(out, "  from given", row.Worked.FromGiven);
    if (const auto& second = row.SecondReading) {
        Text(out, "  second reading", SymbolTex(second->Symbol));
        Text(out, "  second why", second->Why);
        Text(out, "  second spoken", second->WhySpoken);
    }
    for (const TSymbol& other : row.OtherStepsFormulas) Text(out, "  other step", SymbolTex(other));
}

void Quantity(std::ostringstream& out, std::string_view key, const TFigureQuantity& q) {
    out << key << ':';
    if (q.Name) out << " name " << q.Name->Written << " / " << q.Name->Spoken << ';';
    out << " value " << Number(q.Number.Value) << " pattern " << q.Number.Pattern << " unit "
        << static_cast<int>(q.Number.Unit) << " form " << static_cast<int>(q.Number.Form)
        << " written " << Flag(q.NumberWritten) << '\n';
}

void Figures(std::ostringstream& out, const TFigures& figures) {
    if (const auto& diagram = figures.Diagram) {
        out << "diagram\n";
        for (const TBlockGroup& group : diagram->Groups) {
            out << "  group " << group.Count << " " << group.Name.Written << " / "
                << group.Name.Spoken << " each drawn " << Flag(group.EachDrawn) << '\n';
            Quantity(out, "    known", group.Known);
        }
        for (const TFigureQuantity& q : diagram->System) Quantity(out, "  system", q);
    }
    for (const TGraph& graph : figures.Graphs) {
        out << "graph " << static_cast<int>(graph.Kind) << '\n';
        Text(out, "  formula", graph.Formula.Written + " / " + graph.Formula.Spoken);
        Text(out, "  subject", graph.Subject);
        Text(out, "  value title", graph.ValueTitle);
        out << "  rate " << Number(graph.Rate) << " end " << Number(graph.End) << '\n';
        Quantity(out, "  time", graph.Time);
        Quantity(out, "  value", graph.Value);
        for (const TFigureQuantity& q : graph.TimeMarks) Quantity(out, "  time mark", q);
    }
}

}  // namespace

std::string Snapshot(const TExercise& exercise) {
    std::ostringstream out;
    out << "task " << exercise.Number << " variant " << exercise.Variant << '\n';
    for (const std::string& line : exercise.TaskText) Text(out, "text", line);
    for (const std::string& line : exercise.SelectionText) Text(out, "selection", line);
    for (const TChoiceRow& row : exercise.ValueRows) Row(out, row);
    for (const TChoiceRow& row : exercise.StepRows) Row(out, row);
    const TNumberFormat czech{","};
    for (const TResultLine& line : exercise.Results) {
        Text(out, "result", line.Caption);
        out << "  pattern " << line.Pattern << " drops zeros " << Flag(line.DropsExactZeros)
            << '\n';
        Text(out, "  unit", line.Unit);
        Text(out, "  written", ResultText(line, czech));
        out << "  value " << Number(line.Compute()) << '\n';
        for (const TTypicalMistake& mistake : line.Mistakes) {
            out << "  mistake " << Number(mistake.Value) << " rounding " << Flag(mistake.Rounding)
                << '\n';
            Text(out, "    sentence", mistake.Sentence);
        }
    }
    Figures(out, exercise.Figures);
    return out.str();
}

std::uint64_t Digest(std::string_view text, std::uint64_t digest) {
    for (const unsigned char c : text) {
        digest ^= c;
        digest *= 0x100000001b3u;
    }
    return digest;
}

}  // namespace drill::test
