/*
 * Turns a task file's text into a task and makes exercises from it, with the course's numbers or a
 * variant's. Load reads the text and then builds trial exercises; a TFillFault thrown anywhere on
 * the way becomes the error it returns. Built does the filling: text, value rows and steps first,
 * then the results in file order, then the finishing, then the figures. The pool of variants is
 * made on first need, under a lock, and is shared by copies of the task.
 */
#include "engine/tasks/task_file.h"

#include <algorithm>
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
#include "engine/tasks/task_file_figures.h"
#include "engine/tasks/task_file_texts.h"
#include "engine/answers/typical_mistakes.h"
#include "engine/tasks/variant_order.h"

namespace drill {

namespace {

// A typical mistake holds its sentence as a view, as the C++ tasks' constants are held: the
// sentences of task files live as long as the program, each kept once however often a task
// is made.
std::string_view Kept(const std::string& sentence) {
    // One set serves all tasks, so threads making exercises at the same time must take turns at
    // it.
    static std::mutex guard;
    static std::set<std::string, std::less<>> kept;
    const std::lock_guard lock(guard);
    // A std::set does not move its elements as it grows, so a view of a kept sentence stays good.
    // For a sentence already there, insert gives back the one kept earlier.
    return *kept.insert(sentence).first;
}

long double ValueOf(const TFormulaValue& value, const TPlacedText& formula,
                    const TGivenValues& values) {
    if (!value.Value) throw TFillFault{formula.Place, WhyNoValue(*value.Error, values)};
    return *value.Value;
}

const TGivenNumber& GivenValue(const TPlacedText& name, const TTaskFile& file,
                               const TGivenValues& values) {
    // The values run parallel to the file's given entries. A name whose entry has no value, as a
    // number the course does not give, is treated like an unknown name.
    for (std::size_t i = 0; i < file.Given.size(); ++i)
        if (file.Given[i].Name.Value == name.Value && values.at(i)) return *values[i];
    throw TFillFault{name.Place, NoGivenNumber(name.Value, file)};
}

// The window's box of a row's right answer: the file counts the row's symbols from 1.
int RightBox(const TPlaced<int>& right, int firstBox) { return firstBox + right.Value - 1; }

TChoiceRow ValueRow(const TTaskFile& file, const TGivenValues& values, std::size_t index) {
    const TValueRowEntry& entry = file.ValueRows[index];
    // Tested before the table of first boxes is read at this index; the table's size is the limit
    // on rows.
    if (index >= kValueRowFirstBox.size())
        throw TFillFault{entry.Caption.Place, "řádků zadaných hodnot smí být nejvýše " +
                                                  std::to_string(kValueRowFirstBox.size())};
    // RightBox turns the file's count into the window's: for a row whose first box is 5, a right
    // answer of 2 is box 5 + 2 − 1 = 6.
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

// Makes the row of one step without its result: ResultLine later sets Worked.Result, and it
// evaluates the Worked.Tex left here, so the choice between the ordinary and the short form must
// be settled in this function.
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
    // The file's own list goes in first; StepsKnowingEachOther, run by Finished, appends the
    // formulas it finds to it.
    row.OtherStepsFormulas = entry.OtherFormulas;
    if (const auto& form = entry.ShortInverse) {
        // Where ShortInverse gives nothing for these numbers, the formula worked out above stands.
        // Otherwise the form's formula replaces it, filled with the inverse in place of the number
        // named by Of.
        if (const auto inverse =
                ShortInverse(GivenValue(form->Of, file, values), form->Decimals.Value)) {
            // Must come before the next line, which overwrites Worked.Tex: the ordinary formula
            // moves to FromGiven.
            if (form->FromGivenIsWorked) row.Worked.FromGiven = row.Worked.Tex;
            row.Worked.Tex = FilledTex(form->Worked, file, values, form->Of.Value, *inverse);
        }
    }
    return row;
}

// Works out one result from its step's formula and changes two things besides: the step row is
// marked with the result's index, and the symbols may gain the result's name. The step rows must
// therefore exist already, and the results must be made in the file's order, since a later formula
// can use only names declared before it.
TResultLine ResultLine(const TTaskFile& file, const TGivenValues& values, std::size_t index,
                       TExercise& exercise, TSymbolValues& symbols) {
    const TResultEntry& entry = file.Results[index];
    // The file counts steps from 1. The range is tested while the number is still signed, so a 0
    // or a negative one is caught before it becomes an index.
    if (entry.Step.Value < 1 || entry.Step.Value > static_cast<int>(exercise.StepRows.size()))
        throw TFillFault{entry.Step.Place,
                         "výsledek odkazuje na krok " + std::to_string(entry.Step.Value) +
                             ", úloha má kroky 1…" + std::to_string(exercise.StepRows.size())};
    const auto step = static_cast<std::size_t>(entry.Step.Value - 1);
    TChoiceRow& row = exercise.StepRows[step];
    // Worked.Result holds a single index, so a second result for the same step would overwrite the
    // first.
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
        // A chain of one side has no left side to name the value, so nothing is declared and later
        // formulas cannot refer to this result.
        if (chain.Sides.size() > 1) symbols.Declare(chain.Name(), value);
    } catch (const std::invalid_argument&) {
        throw TFillFault{file.Steps[step].Worked.Place,
                         "levá strana vzorce kroku „" + chain.Name() +
                             "“ není veličina (např. 'R_0 = \\sqrt[N]{R_S}')"};
    }

    std::vector<TTypicalMistake> mistakes;
    for (const TMistakeEntry& mistake : entry.Mistakes) {
        // Evaluated after the declaration above, so a mistake's formula may use the name of the
        // very result it gets wrong, as well as earlier ones.
        const std::string tex = FilledTex(mistake.Formula, file, values);
        mistakes.push_back(
            {static_cast<double>(ValueOf(EvaluateTex(tex, symbols), mistake.Formula, values)),
             Kept(mistake.Sentence), mistake.Rounding});
    }
    // The line's Compute returns the number captured here; asking for it again evaluates no
    // formula and needs neither the file nor the symbols.
    return {FilledText(entry.Caption, file, values),
            [value] { return value; },
            entry.Pattern,
            entry.Unit,
            {},
            std::move(mistakes)};
}

// Makes a whole exercise from one set of given numbers, or throws a TFillFault. The variant's
// number does not choose the values; it is passed on to Finished, where anything but 0 sets the
// patterns of a variant.
TExercise Built(const TTaskFile& file, const TGivenValues& values, int variant) {
    TExercise exercise = WithText(FilledText(file.Text, file, values), {});
    for (std::size_t i = 0; i < file.ValueRows.size(); ++i)
        exercise.ValueRows.push_back(ValueRow(file, values, i));
    for (std::size_t i = 0; i < file.Steps.size(); ++i)
        exercise.StepRows.push_back(StepRow(file, values, i));
    // Starts with the given numbers alone; ResultLine adds the results' names, and the figures
    // below get the symbols with those names in.
    TSymbolValues symbols = GivenSymbols(file, values);
    for (std::size_t i = 0; i < file.Results.size(); ++i)
        exercise.Results.push_back(ResultLine(file, values, i, exercise, symbols));
    exercise = Finished(std::move(exercise), file.Number, variant);
    // The figures write the results as the exercise does, its variant's patterns set.
    exercise.Figures = FileFigures(file, values, exercise, symbols);
    return exercise;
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
                // A throwaway table with a dummy value: only whether Declare accepts the name
                // matters here. Tested before the formulas are filled, so a bad name is reported
                // at its own place.
                TSymbolValues().Declare(given.Name.Value, 0);
            } catch (const std::invalid_argument&) {
                throw TFillFault{given.Name.Place,
                                 "„" + given.Name.Value +
                                     "“ není jméno symbolu (např. \"R_S\", \"\\\\lambda_1\")"};
            }
        }
        task.CourseGiven = drill::CourseValues(task.File);
        // The exercise is thrown away; it is built for the faults it would throw.
        Built(task.File, task.CourseGiven, 0);
        if (check == TLoadCheck::EveryVariant) {
            // Making the pool can itself throw a TFillFault, for a file with no variant, and the
            // handler below turns that into an error as well.
            const TReachedPool& pool = task.Pool();
            // A fault is told of the first member of the pool that shows it.
            std::vector<std::uint64_t> places;
            for (const auto& [place, values] : pool.Members) places.push_back(place);
            // The members lie in an unordered map; sorting the places makes the fault reported the
            // one lowest in the pool.
            std::sort(places.begin(), places.end());
            // The 1 stands for any variant: it is not 0, so Finished writes the results as a
            // variant's, while the numbers come from the member at this place.
            for (const std::uint64_t place : places) Built(task.File, pool.Members.at(place), 1);
        }
    } catch (const TFillFault& fault) {
        return TTaskFileError{std::move(name), fault.Place, fault.What};
    }
    return task;
}

static TReachedPool ReachedPool(const TTaskFile& file) {
    // Only the members a variant reaches are kept: all of a pool up to the variants' number,
    // of a larger one as many as there are variants, found by a second walk once its size is
    // known. Task 2's 146 727 are walked twice, but never held.
    constexpr auto kVariants = static_cast<std::size_t>(kLastVariant - kFirstVariant + 1);
    TReachedPool pool;
    std::vector<TGivenValues> first;
    // The first walk counts the pool and keeps its first members, in case they turn out to be all
    // of it.
    const std::size_t size = WalkTaskFilePool(file, [&first](std::size_t place, TGivenValues&& values) {
        if (place < kVariants) first.push_back(std::move(values));
    });
    if (size == 0)
        throw TFillFault{file.Text.Place,
                         "úloha nemá žádnou variantu: žádná kombinace zadaných čísel kromě "
                         "čísel kurzu nesplňuje condition a different"};
    pool.Size = static_cast<int>(size);
    // In a pool this small each member is kept, whether or not VariantPlace leads to it.
    if (size <= kVariants) {
        for (std::size_t place = 0; place < size; ++place)
            pool.Members.emplace(place, std::move(first[place]));
        return pool;
    }
    first.clear();
    // One flag for each place of the pool, so the second walk knows at once which members to keep;
    // a place reached twice is still held once.
    std::vector<bool> reached(size, false);
    for (std::size_t variant = 0; variant < kVariants; ++variant)
        reached[VariantPlace(size, variant)] = true;
    // Relies on the walk giving each member the same place as the first time; the flags were set
    // by place.
    WalkTaskFilePool(file, [&](std::size_t place, TGivenValues&& values) {
        if (reached[place]) pool.Members.emplace(place, std::move(values));
    });
    return pool;
}

const TReachedPool& TTaskFromFile::Pool() const {
    // Not std::call_once: a pool that throws (a file's fault, at its load) must leave the
    // flag free, which MinGW's libstdc++ does not.
    const std::lock_guard lock(Lazy->Guard);
    if (!Lazy->Pool) Lazy->Pool = ReachedPool(File);
    // The reference outlives the lock: once made, the pool is neither replaced nor cleared while
    // the task or a copy holds it.
    return *Lazy->Pool;
}

int TTaskFromFile::PoolSize() const { return Pool().Size; }

TExercise TTaskFromFile::Course() const { return Built(File, CourseGiven, 0); }

TExercise TTaskFromFile::Variant(int variant) const {
    return Built(File, VariantGiven(variant), variant);
}

std::vector<std::string> TTaskFromFile::GivenNames() const {
    std::vector<std::string> names;
    for (const TGivenEntry& given : File.Given) names.push_back(given.Name.Value);
    return names;
}

TTaskFromFile::TNamedValues TTaskFromFile::CourseValues() const { return Named(CourseGiven); }

TTaskFromFile::TNamedValues TTaskFromFile::VariantValues(int variant) const {
    return Named(VariantGiven(variant));
}

const TGivenValues& TTaskFromFile::ValuesOf(int variant) const {
    return variant == 0 ? CourseGiven : VariantGiven(variant);
}

const TGivenValues& TTaskFromFile::VariantGiven(int variant) const {
    // Tested before Pool is called, so a wrong number throws without a pool being made.
    if (variant < kFirstVariant || variant > kLastVariant)
        throw std::out_of_range("no variant " + std::to_string(variant));
    const auto place = static_cast<std::uint64_t>(variant - kFirstVariant);
    const TReachedPool& pool = Pool();
    // VariantPlace gets the same size and the same count from 0 as in ReachedPool, so it leads to
    // a member that was kept; at() would throw for another.
    return pool.Members.at(VariantPlace(static_cast<std::uint64_t>(pool.Size), place));
}

std::vector<TTaskFromFile::TNamedNumber> TTaskFromFile::GivenNumbers(int variant) const {
    const TGivenValues& values = ValuesOf(variant);
    std::vector<TNamedNumber> numbers;
    for (std::size_t i = 0; i < File.Given.size() && i < values.size(); ++i) {
        // An entry without a value is passed over, so an index in the list returned need not be
        // the entry's index in the file.
        if (!values[i]) continue;
        const TGivenEntry& given = File.Given[i];
        // The entry, not the value, decides the writing: the same number may be written as a power
        // of ten or plainly.
        numbers.push_back({given.Name.Value, given.PowerOfTen ? Written(AsPowerOfTen(*values[i]))
                                                              : Written(*values[i])});
    }
    return numbers;
}

TTaskFromFile::TNamedValues TTaskFromFile::Named(const TGivenValues& values) const {
    TNamedValues named;
    for (std::size_t i = 0; i < File.Given.size(); ++i)
        if (values.at(i)) named.emplace(File.Given[i].Name.Value, *values[i]);
    return named;
}

}  // namespace drill
