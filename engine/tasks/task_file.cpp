#include "engine/tasks/task_file.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/numbers/given_number.h"
#include "engine/tex/formula_chain.h"
#include "engine/tex/formula_value.h"
#include "engine/tex/symbol_names.h"
#include "engine/tasks/task_assembly.h"
#include "engine/tasks/task_file_texts.h"
#include "engine/answers/typical_mistakes.h"
#include "engine/tasks/variant_order.h"

namespace drill {

namespace {

// A typical mistake holds its sentence as a view, as the C++ tasks' constants are held: the
// sentences of task files live as long as the program, each kept once however often a task
// is made.
std::string_view Kept(const std::string& sentence) {
    static std::mutex guard;
    static std::set<std::string, std::less<>> kept;
    const std::lock_guard lock(guard);
    return *kept.insert(sentence).first;
}

long double ValueOf(const TFormulaValue& value, const TPlacedText& formula,
                    const TGivenValues& values) {
    if (!value.Value) throw TFillFault{formula.Place, WhyNoValue(*value.Error, values)};
    return *value.Value;
}

const TGivenNumber& GivenValue(const TPlacedText& name, const TTaskFile& file,
                               const TGivenValues& values) {
    for (std::size_t i = 0; i < file.Given.size(); ++i)
        if (file.Given[i].Name.Value == name.Value && values.at(i)) return *values[i];
    throw TFillFault{name.Place, NoGivenNumber(name.Value, file)};
}

// The window's box of a row's right answer: the file counts the row's symbols from 1.
int RightBox(const TPlaced<int>& right, int firstBox) { return firstBox + right.Value - 1; }

TChoiceRow ValueRow(const TTaskFile& file, const TGivenValues& values, std::size_t index) {
    const TValueRowEntry& entry = file.ValueRows[index];
    if (index >= kValueRowFirstBox.size())
        throw TFillFault{entry.Caption.Place, "řádků zadaných hodnot smí být nejvýše " +
                                                  std::to_string(kValueRowFirstBox.size())};
    TChoiceRow row =
        MakeChoiceRow(TRowKind::Value, index, FilledText(entry.Caption, file, values),
                      entry.Symbols, RightBox(entry.Right, kValueRowFirstBox[index]), kRightMark);
    row.Goal = FilledText(entry.Goal, file, values);
    if (entry.Spoken) row.SpokenCaption = FilledText(*entry.Spoken, file, values);
    row.SymbolIndex = entry.SymbolIndex;
    if (const auto& second = entry.SecondReading) {
        // The file's reader made sure it is another symbol of the row.
        const auto box = static_cast<std::size_t>(second->Symbol.Value - 1);
        row.SecondReading =
            TSecondReading{row.Cells[box].Symbol, FilledText(second->Why, file, values),
                           FilledText(second->WhySpoken, file, values)};
    }
    return row;
}

TChoiceRow StepRow(const TTaskFile& file, const TGivenValues& values, std::size_t index) {
    const TStepEntry& entry = file.Steps[index];
    if (index >= kStepRowFirstBox.size())
        throw TFillFault{entry.Goal.Place,
                         "kroků smí být nejvýše " + std::to_string(kStepRowFirstBox.size())};
    TChoiceRow row = MakeChoiceRow(TRowKind::Step, index, StepCaption(index), entry.Symbols,
                                   RightBox(entry.Right, kStepRowFirstBox[index]), kRightMark);
    row.Goal = FilledText(entry.Goal, file, values);
    row.Worked.Tex = FilledTex(entry.Worked, file, values);
    if (entry.Substituted) row.Worked.Substituted = FilledTex(*entry.Substituted, file, values);
    if (entry.FromGiven) row.Worked.FromGiven = FilledTex(*entry.FromGiven, file, values);
    row.OtherStepsFormulas = entry.OtherFormulas;
    if (const auto& form = entry.ShortInverse) {
        if (const auto inverse =
                ShortInverse(GivenValue(form->Of, file, values), form->Decimals.Value)) {
            if (form->FromGivenIsWorked) row.Worked.FromGiven = row.Worked.Tex;
            row.Worked.Tex = FilledTex(form->Worked, file, values, form->Of.Value, *inverse);
        }
    }
    return row;
}

TResultLine ResultLine(const TTaskFile& file, const TGivenValues& values, std::size_t index,
                       TExercise& exercise, TSymbolValues& symbols) {
    const TResultEntry& entry = file.Results[index];
    if (entry.Step.Value < 1 || entry.Step.Value > static_cast<int>(exercise.StepRows.size()))
        throw TFillFault{entry.Step.Place,
                         "výsledek odkazuje na krok " + std::to_string(entry.Step.Value) +
                             ", úloha má kroky 1…" + std::to_string(exercise.StepRows.size())};
    const auto step = static_cast<std::size_t>(entry.Step.Value - 1);
    TChoiceRow& row = exercise.StepRows[step];
    if (row.Worked.Result)
        throw TFillFault{entry.Step.Place,
                         "krok už dává jiný výsledek; každý výsledek patří jinému kroku"};
    row.Worked.Result = index;
    // The value the step's formula works out: its last side.
    const TFormulaChain chain = EvaluateChain(row.Worked.Tex, symbols);
    if (chain.Error)
        throw TFillFault{file.Steps[step].Worked.Place, WhyNoValue(*chain.Error, values)};
    const auto value =
        static_cast<double>(ValueOf(chain.Sides.back().Value, file.Steps[step].Worked, values));
    // Later formulas may use the result by the name its step gives it ("R_0").
    try {
        if (chain.Sides.size() > 1) symbols.Declare(chain.Name(), value);
    } catch (const std::invalid_argument&) {
        throw TFillFault{file.Steps[step].Worked.Place,
                         "levá strana vzorce kroku „" + chain.Name() +
                             "“ není veličina (např. 'R_0 = \\sqrt[N]{R_S}')"};
    }

    std::vector<TTypicalMistake> mistakes;
    for (const TMistakeEntry& mistake : entry.Mistakes) {
        const std::string tex = FilledTex(mistake.Formula, file, values);
        mistakes.push_back(
            {static_cast<double>(ValueOf(EvaluateTex(tex, symbols), mistake.Formula, values)),
             Kept(mistake.Sentence), mistake.Rounding});
    }
    return {FilledText(entry.Caption, file, values),
            [value] { return value; },
            entry.Pattern,
            entry.Unit,
            {},
            std::move(mistakes)};
}

TExercise Built(const TTaskFile& file, const TGivenValues& values, int variant) {
    TExercise exercise = WithText(FilledText(file.Text, file, values), {});
    for (std::size_t i = 0; i < file.ValueRows.size(); ++i)
        exercise.ValueRows.push_back(ValueRow(file, values, i));
    for (std::size_t i = 0; i < file.Steps.size(); ++i)
        exercise.StepRows.push_back(StepRow(file, values, i));
    TSymbolValues symbols = GivenSymbols(file, values);
    for (std::size_t i = 0; i < file.Results.size(); ++i)
        exercise.Results.push_back(ResultLine(file, values, i, exercise, symbols));
    return Finished(std::move(exercise), file.Number, variant);
}

}  // namespace

std::variant<TTaskFromFile, TTaskFileError> TTaskFromFile::Load(std::string_view text,
                                                                std::string name,
                                                                TLoadCheck check) {
    TTaskFileRead read = ReadTaskFile(text, name);
    if (auto* error = std::get_if<TTaskFileError>(&read)) return std::move(*error);
    TTaskFromFile task;
    task.File = std::get<TTaskFile>(std::move(read));
    try {
        for (const TGivenEntry& given : task.File.Given) {
            try {
                TSymbolValues().Declare(given.Name.Value, 0);
            } catch (const std::invalid_argument&) {
                throw TFillFault{given.Name.Place,
                                 "„" + given.Name.Value +
                                     "“ není jméno symbolu (např. \"R_S\", \"\\\\lambda_1\")"};
            }
        }
        std::vector<TGivenValues> pool = TaskFilePool(task.File);
        if (pool.empty())
            throw TFillFault{task.File.Text.Place,
                             "úloha nemá žádnou variantu: žádná kombinace zadaných čísel kromě "
                             "čísel kurzu nesplňuje condition a different"};
        task.Size = static_cast<int>(pool.size());
        task.CourseGiven = CourseValues(task.File);
        Built(task.File, task.CourseGiven, 0);
        // Only the members a variant reaches can be made: all of a pool up to the variants'
        // number, of a larger one as many as there are variants.
        const auto size = static_cast<std::uint64_t>(pool.size());
        std::vector<bool> reached(pool.size(), false);
        for (int variant = kFirstVariant; variant <= kLastVariant; ++variant)
            reached[VariantPlace(size, static_cast<std::uint64_t>(variant - kFirstVariant))] = true;
        // A fault is told of the first member of the pool that shows it.
        for (std::size_t place = 0; place < pool.size(); ++place) {
            if (!reached[place]) continue;
            if (check == TLoadCheck::EveryVariant) Built(task.File, pool[place], 1);
            task.Reached.emplace(place, std::move(pool[place]));
        }
    } catch (const TFillFault& fault) {
        return TTaskFileError{std::move(name), fault.Place, fault.What};
    }
    return task;
}

const TGivenValues& TTaskFromFile::ValuesOf(int variant) const {
    if (variant == 0) return CourseGiven;
    if (variant < kFirstVariant || variant > kLastVariant)
        throw std::out_of_range("no variant " + std::to_string(variant));
    const auto place = static_cast<std::uint64_t>(variant - kFirstVariant);
    return Reached.at(VariantPlace(static_cast<std::uint64_t>(Size), place));
}

TExercise TTaskFromFile::Course() const { return Built(File, CourseGiven, 0); }

TExercise TTaskFromFile::Variant(int variant) const {
    if (variant == 0) throw std::out_of_range("no variant 0");
    return Built(File, ValuesOf(variant), variant);
}

std::vector<TTaskFromFile::TNamedNumber> TTaskFromFile::GivenNumbers(int variant) const {
    const TGivenValues& values = ValuesOf(variant);
    std::vector<TNamedNumber> numbers;
    for (std::size_t i = 0; i < File.Given.size() && i < values.size(); ++i) {
        if (!values[i]) continue;
        const TGivenEntry& given = File.Given[i];
        numbers.push_back({given.Name.Value, given.PowerOfTen ? Written(AsPowerOfTen(*values[i]))
                                                              : Written(*values[i])});
    }
    return numbers;
}

}  // namespace drill
