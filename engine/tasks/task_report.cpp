#include "engine/tasks/task_report.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "engine/answers/result_check.h"
#include "engine/numbers/format_result.h"
#include "engine/numbers/given_number.h"
#include "engine/tasks/task_assembly.h"
#include "engine/tex/formula_chain.h"

namespace drill {

namespace {

const TNumberFormat kCzech{","};
// A step without a result line of its own is written to so many significant digits.
constexpr int kStepDigits = 6;

std::string FirstLine(const TExercise& exercise) {
    if (exercise.TaskText.empty()) return {};
    const std::string& text = exercise.TaskText.front();
    return text.substr(0, text.find('\n'));
}

std::string StepNumber(long double value) {
    if (!std::isfinite(value)) return "bez hodnoty";
    const int magnitude =
        value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, kStepDigits - 1 - magnitude);
    std::string number =
        FormatResult(static_cast<double>(value), "%." + std::to_string(decimals) + "f", "", kCzech);
    if (number.find(',') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == ',') number.pop_back();
    }
    return number;
}

// Each step's left side with the value its formula works out; a step that gives a result
// line has that line's value, the others the last side of their formula with a value, as the
// worked solution writes it; a later step may name an earlier one's left side.
std::string Steps(const TExercise& exercise) {
    std::string text;
    TSymbolValues symbols;
    for (std::size_t i = 0; i < exercise.StepRows.size(); ++i) {
        const TWorkedStep& worked = exercise.StepRows[i].Worked;
        const TFormulaChain chain = EvaluateChain(worked.Tex, symbols);
        long double value = NAN;
        if (worked.Result) {
            value = exercise.Results.at(*worked.Result).Compute();
        } else {
            // The last side that has a value: a side with its unit written after it has none.
            for (auto side = chain.Sides.rbegin(); side != chain.Sides.rend(); ++side)
                if (side->Value.Value) {
                    value = *side->Value.Value;
                    break;
                }
        }
        if (chain.Sides.size() > 1 && std::isfinite(value)) {
            try {
                symbols.Declare(chain.Name(), static_cast<double>(value));
            } catch (const std::invalid_argument&) {
            }
        }
        text += "  " + StepCaption(i) + ": " + chain.Name() + " = " + StepNumber(value) + "\n";
    }
    return text;
}

std::string Part(const std::string& heading, const TTaskFromFile& task, int variant) {
    const TExercise exercise = variant == 0 ? task.Course() : task.Variant(variant);
    std::string text = heading + "\n  Zadáno:";
    std::string_view separator = " ";
    for (const auto& [name, written] : task.GivenNumbers(variant)) {
        text += std::string(separator) + name + " = " + written;
        separator = "; ";
    }
    text += "\n" + Steps(exercise);
    for (const TResultLine& line : exercise.Results) {
        text += "  Výsledek: " + line.Caption + ResultText(line, kCzech) + "\n";
        const TQuantityKind kind =
            ResultUnit(line) == TUnit::None ? TQuantityKind::Probability : TQuantityKind::Other;
        // A wrong computation that the check would accept as right is never told, so the
        // teacher hears of it here.
        for (const TTypicalMistake& mistake : line.Mistakes)
            text += "    chyba " + StepNumber(mistake.Value) + ": " + std::string(mistake.Sentence) +
                    (WithinTolerance(mistake.Value, line.Compute(), kind)
                         ? " (tuto hodnotu kontrola přijme jako správný výsledek, chyba se neozve)"
                         : "") +
                    "\n";
    }
    return text;
}

}  // namespace

std::string TaskReport(const TTaskFromFile& task) {
    std::string text = "Úloha " + std::to_string(task.Number()) + ": " +
                       FirstLine(task.Course()) + "\n" + "Variant k procvičení: " +
                       Written(Given(task.PoolSize())) + "\n";
    text += Part("Čísla kurzu", task, 0);
    for (int variant = 1; variant <= kReportedVariants; ++variant)
        text += Part("Varianta " + std::to_string(variant), task, variant);
    return text;
}

std::string TaskReport(const TTaskFileError& error) { return error.Describe() + "\n"; }

}  // namespace drill
