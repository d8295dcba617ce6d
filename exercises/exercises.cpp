#include "exercises/exercises.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/figure_words.h"

namespace drill {

namespace {

using enum TPictureId;

constexpr const char* kRight = "SPRÁVNĚ";

// Letters beside value boxes: 13 px regular unless the row makes them stand out.
constexpr TLetter N13{'N', 13, false}, N15{'N', 15, false};
constexpr TLetter t13{'t', 13, false}, t15{'t', 15, false};
constexpr TLetter R13{'R', 13, false}, R15Bold{'R', 15, true};
constexpr TLetter F13{'F', 13, false};
constexpr TLetter f13{'f', 13, false}, f15Bold{'f', 15, true};
constexpr TLetter g13{'g', 13, false};

const char* const kStepCaptions[] = {"1. krok", "2. krok", "3. krok"};

// `given` names what the row's number is ("čas"), the hint after a second wrong tick.
TChoiceRow Value(std::size_t index, std::string caption,
                 const std::array<TSymbol, kCellsPerRow>& symbols, int rightBox,
                 std::string given) {
    TChoiceRow row =
        MakeChoiceRow(TRowKind::Value, index, std::move(caption), symbols, rightBox, kRight);
    row.Goal = std::move(given);
    return row;
}

// The row's caption in words for a screen reader, where written notation stands in it.
TChoiceRow SpokenAs(TChoiceRow row, std::string words) {
    row.SpokenCaption = std::move(words);
    return row;
}

// The formulas name the row's quantity with this index (N_1, λ_1).
TChoiceRow Indexed(TChoiceRow row, std::string index) {
    row.SymbolIndex = std::move(index);
    return row;
}

// The symbol beside box `box` of the row reads the given number truly too, as `why` says.
TChoiceRow AlsoTrue(TChoiceRow row, int box, std::string why, std::string whySpoken) {
    const auto cell = std::find_if(row.Cells.begin(), row.Cells.end(),
                                   [box](const TChoiceCell& c) { return c.Box == box; });
    if (cell == row.Cells.end() || cell - row.Cells.begin() == std::ptrdiff_t(row.Correct))
        throw std::invalid_argument("second reading " + std::to_string(box) +
                                    " is no other box of the row of " + row.Caption);
    row.SecondReading = TSecondReading{cell->Symbol, std::move(why), std::move(whySpoken)};
    return row;
}

// `goal` names what the step has to find; `worked` is the step with the task's numbers in.
TChoiceRow Step(std::size_t index, const std::array<TSymbol, kCellsPerRow>& symbols, int rightBox,
                std::string goal, TWorkedStep worked) {
    TChoiceRow row =
        MakeChoiceRow(TRowKind::Step, index, kStepCaptions[index], symbols, rightBox, kRight);
    row.Goal = std::move(goal);
    row.Worked = std::move(worked);
    return row;
}

// The steps of `rows` stand alone, none uses another's value: each row learns which of its
// formulas are the right ones of the other steps.
std::vector<TChoiceRow> IndependentSteps(std::vector<TChoiceRow> rows) {
    for (TChoiceRow& row : rows)
        for (const TChoiceRow& other : rows)
            if (&other != &row)
                for (const TChoiceCell& cell : row.Cells)
                    if (cell.Symbol == other.Cells[other.Correct].Symbol)
                        row.OtherStepsFormulas.push_back(cell.Symbol);
    return rows;
}

TResultLine Result(std::string caption, TCompute compute, std::string pattern, std::string unit) {
    return {std::move(caption), compute, std::move(pattern), std::move(unit), {}};
}

// A task's text is written once for both windows that show it. '\n' ends a line of the
// exercise window; the selection window runs those lines together (a blank between them unless
// one is there already) and ends its own lines at '|' instead, keeping the blank before it.
constexpr char kExerciseLineEnd = '\n';
constexpr char kSelectionLineEnd = '|';

std::vector<std::string> Split(const std::string& text, char end) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(end, from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

std::string Without(std::string text, char mark) {
    std::erase(text, mark);
    return text;
}

TExercise WithText(const std::string& text, TExercise exercise) {
    std::string runTogether;
    for (const std::string& line : Split(text, kExerciseLineEnd)) {
        exercise.TaskText.push_back(Without(line, kSelectionLineEnd));
        if (line.empty()) continue;
        if (!runTogether.empty() && runTogether.back() != ' ' && line.front() != ' ')
            runTogether += ' ';
        runTogether += line;
    }
    exercise.SelectionText = Split(runTogether, kSelectionLineEnd);
    return exercise;
}

// Results are worked in extended precision and kept as doubles.
double Stored(long double value) { return static_cast<double>(value); }

// A figure's number that is a result: its value, written by the result's own pattern.
TFigureNumber FromResult(const TExercise& exercise, std::size_t result, TUnit unit = TUnit::None) {
    const TResultLine& line = exercise.Results.at(result);
    return {line.Compute(), line.Pattern, unit};
}

// A time that is a result, as a figure writes it: whole hours without decimals, others to two,
// enough to read beside an axis ("T_S = 4000 h", "T_S = 2240,71 h").
TFigureNumber HoursFromResult(const TExercise& exercise, std::size_t result) {
    TFigureNumber number = FromResult(exercise, result, TUnit::Hours);
    number.Pattern = number.Value == std::round(number.Value) ? "%.0f" : "%.2f";
    return number;
}

// A whole number of hours given by a task.
TFigureNumber Hours(double hours) { return {hours, "%.0f", TUnit::Hours}; }

// A rate given as a power of ten, "10⁻⁶ 1/h".
TFigureNumber PowerOfTenRate(double rate) {
    return {rate, "%.0f", TUnit::PerHour, TNumberForm::PowerOfTen};
}

TFigureQuantity Unnamed(TFigureNumber number) { return {std::nullopt, std::move(number)}; }

constexpr long double kTask1System = 0.9L;
constexpr int kTask1Elements = 10;

TExercise Task1() {
    return WithText(
        "Stanovte požadavek na ukazatel prvků sériového systému se stejnými spolehlivostními "
        "vlastnostmi, je-li požadována |pravděpodobnost\n"
        "bezporuchového provozu technologického systému rovna hodnotě 0,9 v případě, že počet "
        "prvků tohoto |systému je 10.",
        {
            .ValueRows = {Value(
                              0, "0,9", {P02, N15, P03, P04, P05}, 5,
                              "pravděpodobnost bezporuchového provozu požadovaná pro celý systém"),
                          Value(1, "10", {P05, P03, N13, P02, P04}, 8, "počet prvků systému")},
            .StepRows = {Step(
                0, {P06, P07, P08, P09, P10}, 19,
                "pravděpodobnost bezporuchového provozu jednoho prvku, když je dána "
                "pravděpodobnost bezporuchového provozu celého systému",
                {R"(R_0 = \sqrt[10]{0{,}9})", 0})},
            .Results = {Result(
                "Pravděpodobnost bezporuchového provozu = ",
                [] { return Stored(std::exp(std::log(kTask1System) / kTask1Elements)); }, "%4.4f",
                " [1]")},
        });
}

// Ten elements R_0 in series, each as reliable as the result says; the system as required.
TFigures Task1Figures(const TExercise& task) {
    using enum TPictureId;
    return {
        TBlockDiagram{
            {{kTask1Elements, {"", "stejných prvků"}, true, {Symbol(P03), FromResult(task, 0)}}},
            {{Symbol(P05), {static_cast<double>(kTask1System), "%.1f"}}}},
        {}};
}

constexpr int kTs1Count = 30;
constexpr int kTs2Count = 100;
constexpr long double kTs1Rate = 1e-6L;
constexpr long double kTs2Rate = 1e-7L;
constexpr long double kTask2Hours = 1000.0L;
double Task2Rate() { return Stored(kTs1Count * kTs1Rate + kTs2Count * kTs2Rate); }

TExercise Task2() {
    return WithText(
        "Určete spolehlivostní ukazatele bezporuchovosti – pravděpodobnost bezporuchového provozu "
        "jednotky řídicího systému pro čas |1000 hodin,\n"
        "která je závislá na spolehlivosti 30 ks obvodů typu TS1 s intenzitami poruch 10⁻⁶ h⁻¹ a "
        "100 ks obvodů typu TS2 s |intenzitami poruch 10⁻⁷ h⁻¹.\n"
        "Předpokládá se platnost exponenciálního zákona pro všechny prvky systému. Řídicí "
        "jednotka je |navržena tak, že k plnění požadované\n"
        "funkce je nezbytný bezporuchový provoz všech uvedených obvodů. Poruchovost |ostatních "
        "prvků neuvažujeme.",
        {
            .ValueRows = {Value(0, "1000 hodin", {P11, t15, P12, P13, P14}, 2, "čas"),
                          Indexed(Value(1, "30", {P14, N13, R15Bold, P11, F13}, 7,
                                        "počet obvodů typu TS1"),
                                  "1"),
                          Indexed(SpokenAs(Value(2, "10⁻⁶ [1/h]", {P11, f13, P12, P20, P21}, 11,
                                                 "intenzita poruch jednoho obvodu typu TS1"),
                                           "10 na minus šestou za hodinu"),
                                  "1"),
                          Indexed(Value(3, "100", {N13, t13, F13, P14, R13}, 26,
                                        "počet obvodů typu TS2"),
                                  "2"),
                          Indexed(SpokenAs(Value(4, "10⁻⁷ [1/h]", {P20, N13, g13, P11, f13}, 34,
                                                 "intenzita poruch jednoho obvodu typu TS2"),
                                           "10 na minus sedmou za hodinu"),
                                  "2")},
            .StepRows =
                {Step(
                     0, {P10, P15, P16, P09, P17}, 20,
                     "intenzita poruch celé jednotky složené ze dvou skupin obvodů",
                     {R"(\lambda_S = 30 \cdot 10^{-6} + 100 \cdot 10^{-7} = 4 \cdot 10^{-5}\ \mathrm{[1/h]})",
                      std::nullopt}),
                 Step(1, {P07, P09, P18, P19, P06}, 23,
                      "pravděpodobnost bezporuchového provozu jednotky do času 1000 hodin",
                      {R"(R_S(1000\,\mathrm{h}) = e^{-4 \cdot 10^{-5} \cdot 1000} = e^{-0{,}04})", 0})},
            // The rates are 10⁻⁶ and 10⁻⁷ per hour, as the task text and the row captions state
            // them.
            .Results = {Result(
                "Pravděpodobnost bezporuchového provozu = ",
                [] {
                    const long double rate = kTs1Count * kTs1Rate + kTs2Count * kTs2Rate;
                    return Stored(std::exp(-rate * kTask2Hours));
                },
                "%3.4f", " [1]")},
        });
}

// The two groups of circuits in series; R_S(t) of the whole unit at 1000 hours.
TFigures Task2Figures(const TExercise& task) {
    using enum TPictureId;
    const TFigureNumber hours = Hours(static_cast<double>(kTask2Hours));
    // Whole hours have no decimal separator, so the name reads alike in every number format.
    const TFigureText systemAtHours = SymbolAt(P05, hours, TNumberFormat{});
    return {TBlockDiagram{{{kTs1Count,
                            {"TS1", "obvodů typu TS1"},
                            false,
                            {Symbol(P11, "1"), PowerOfTenRate(static_cast<double>(kTs1Rate))}},
                           {kTs2Count,
                            {"TS2", "obvodů typu TS2"},
                            false,
                            {Symbol(P11, "2"), PowerOfTenRate(static_cast<double>(kTs2Rate))}}},
                          {{Symbol(P11, "S"), PowerOfTenRate(Task2Rate())},
                           {systemAtHours, FromResult(task, 0)}}},
            {MakeGraph(P18, P05, "spolehlivosti systému", Task2Rate(), Unnamed(hours),
                       Unnamed(FromResult(task, 0)), {}, {hours.Value})}};
}

constexpr long double kTask3Density = 0.0001818L;

TExercise Task3() {
    return WithText(
        "Pro technologický objekt, pro který platí exponenciální zákon rozdělení doby do poruchy, "
        "stanovte intenzitu poruch, jestliže pro \n"
        "čas rovný střední hodnotě mezi poruchami je hustota poruch tohoto objektu rovna "
        "0,0001818 [1/h].",
        {
            .ValueRows = {SpokenAs(Value(0, "0,0001818 [1/h]", {P11, t15, P12, P13, f15Bold}, 5,
                                         "hustota pravděpodobnosti poruch v čase rovném střední "
                                         "době bezporuchového provozu"),
                                   "0,0001818 za hodinu")},
            .StepRows =
                {Step(0, {P22, P27, P23, P24, P25}, 18,
                      "vztah mezi střední dobou bezporuchového provozu a intenzitou poruch",
                      {R"(\lambda \cdot T_S = 1)", std::nullopt}),
                 Step(1, {P25, P23, P26, P16, P27}, 25,
                      "čas, pro který je hustota pravděpodobnosti poruch zadána",
                      {R"(\lambda t = \lambda \cdot T_S = 1)", std::nullopt}),
                 Step(2, {P28, P25, P22, P29, P30}, 26,
                      "intenzita poruch z hustoty pravděpodobnosti poruch v tomto čase",
                      {R"(\lambda = \frac{0{,}0001818}{e^{-1}})", 0})},
            // With t = T_S = 1/λ the exponent -λt is exactly -1.
            .Results = {Result(
                "Intenzita poruch = ", [] { return Stored(kTask3Density / std::exp(-1.0L)); },
                "%4.6f", " [1/h]")},
        });
}

// f(t) with the density given at t = T_S, where it is λ/e.
TFigures Task3Figures(const TExercise& task) {
    using enum TPictureId;
    const double rate = task.Results.at(0).Compute();
    const TFigureQuantity meanTime{Symbol(P12), Hours(1 / rate), false};
    return {std::nullopt,
            {MakeGraph(P25, 'f', "hustoty pravděpodobnosti poruch", rate, meanTime,
                       Unnamed({static_cast<double>(kTask3Density), "%.7f"}), {},
                       {meanTime.Number.Value})}};
}

// One over the mean time of 250 000 hours, kept as a double before it is used.
constexpr double kTask4Rate = 0.000004;

constexpr long double kTask4Share = 0.96L;

TExercise Task4() {
    return WithText(
        "Při spolehlivostní zkoušce souboru technologických objektů stejného typu, pro které "
        "platí exponenciální zákon rozdělení se střední dobou \n"
        "bezporuchového provozu 250 000 hodin, určete dobu, po kterou se 96 % objektů souboru "
        "neporouchá.",
        {
            .ValueRows = {Value(0, "250 000 hodin", {P11, t15, P12, P13, P14}, 3,
                                "střední doba bezporuchového provozu"),
                          AlsoTrue(Value(1, "96 %", {P14, R13, f15Bold, P11, F13}, 7,
                                         "podíl objektů, které se neporouchají (pravděpodobnost "
                                         "bezporuchového provozu)"),
                                   6, "hledaná doba je zaručená doba T_α pro α = 0,96",
                                   "hledaná doba je zaručená doba T alfa pro alfa rovné nula "
                                   "celá devadesát šest")},
            .StepRows = {Step(0, {P22, P15, P23, P30, P25}, 19,
                              "intenzita poruch ze střední doby bezporuchového provozu",
                              {R"(\lambda = \frac{1}{250\,000})", 0}),
                         Step(1, {P25, P23, P31, P29, P15}, 23,
                              "doba, po kterou se 96 % objektů neporouchá",
                              {R"(t = \frac{-\ln 0{,}96}{0{,}000004})", 1})},
            .Results = {Result(
                            "Intenzita poruch = ", [] { return kTask4Rate; }, "%4.8f",
                            " [1/hodina]"),
                        Result(
                            "Doba bezporuchového provozu = ",
                            [] { return Stored(-std::log(kTask4Share) / kTask4Rate); }, "%4.2f",
                            " [hodin]")},
        });
}

// R(t) at the time 96 % survive; the mean time lies far beyond it.
TFigures Task4Figures(const TExercise& task) {
    using enum TPictureId;
    const TFigureNumber time = HoursFromResult(task, 1);
    return {std::nullopt,
            {MakeGraph(P29, 'R', "spolehlivosti", kTask4Rate, {Symbol('t'), time},
                       {Symbol('R'), {static_cast<double>(kTask4Share), "%.2f"}},
                       {{Symbol(P12), Hours(1 / kTask4Rate)}}, {time.Value})}};
}

// λ = ln(1/α) / T_α with α = 0,8 and T_α = 500 hours, kept as a double.
constexpr long double kTask5Alpha = 0.8L;
constexpr long double kTask5Time = 500.0L;
double Task5Rate() { return Stored(std::log(1 / kTask5Alpha) / kTask5Time); }

TExercise Task5() {
    return WithText(
        "Zaručená doba bezporuchového provozu technologického objektu s pravděpodobností 0,8 je "
        "500 hodin. Platí-li pro tento objekt \n"
        "exponenciální zákon rozdělení dob do poruchy, určete hodnotu intenzity poruch a střední "
        "dobu bezporuchového provozu.",
        {
            .ValueRows = {AlsoTrue(Value(0, "500 hodin", {P11, t15, P12, P13, P14}, 4,
                                         "zaručená doba bezporuchového provozu"),
                                   2, "R(t) = 0,8 v čase t = 500 h",
                                   "R od t je nula celá osm v čase t rovném pět set hodin"),
                          AlsoTrue(Value(1, "0,8", {P14, R13, f15Bold, P11, F13}, 6,
                                         "pravděpodobnost, se kterou je zaručena doba "
                                         "bezporuchového provozu 500 hodin"),
                                   7, "R(500 h) = 0,8", "R v čase pět set hodin je nula celá osm")},
            .StepRows = {Step(0, {P22, P15, P23, P24, P25}, 19,
                              "intenzita poruch ze zaručené doby bezporuchového provozu a její "
                              "pravděpodobnosti",
                              {R"(\lambda = \frac{\ln\dfrac{1}{0{,}8}}{500})", 0}),
                         Step(1, {P25, P23, P26, P29, P15}, 22,
                              "střední doba bezporuchového provozu z intenzity poruch",
                              {R"(T_S = \frac{1}{\lambda} = \frac{500}{\ln 1{,}25})", 1})},
            .Results = {Result("Intenzita poruch = ", Task5Rate, "%4.6f", " [1/hodina]"),
                        Result(
                            "Střední doba bezporuchového provozu = ",
                            [] { return Stored(1.0L / Task5Rate()); }, "%4.4f", " [hodin]")},
        });
}

// R(t) through (T_α; α), and the mean time that follows from it.
TFigures Task5Figures(const TExercise& task) {
    using enum TPictureId;
    const TFigureNumber meanTime = HoursFromResult(task, 1);
    return {std::nullopt,
            {MakeGraph(P29, 'R', "spolehlivosti", Task5Rate(),
                       {Symbol(P13), Hours(static_cast<double>(kTask5Time))},
                       {Symbol(P14), {static_cast<double>(kTask5Alpha), "%.1f"}},
                       {{Symbol(P12), meanTime}},
                       {static_cast<double>(kTask5Time), meanTime.Value})}};
}

constexpr long double kTask6Rate = 0.00025L;
constexpr long double kTask6Time = 500.0L;

TExercise Task6() {
    return WithText(
        "Pro technologický objekt, pro který platí exponenciální zákon rozdělení doby do poruchy "
        "s intenzitou poruch 0,00025 [1/h], určete \n"
        "pravděpodobnost bezporuchového provozu a hustotu pravděpodobnosti poruch pro čas 500 "
        "hodin a střední dobu bezporuchového \n"
        "provozu.\n",
        {
            .ValueRows = {SpokenAs(Value(0, "0,00025 [1/h]", {P11, t15, P12, P13, P14}, 1,
                                         "intenzita poruch"),
                                   "0,00025 za hodinu"),
                          SpokenAs(Value(1, "500 [h]", {P14, R13, f15Bold, P11, t13}, 10, "čas"),
                                   "500 hodin")},
            .StepRows = IndependentSteps({Step(
                             0, {P22, P29, P23, P24, P25}, 17,
                             "pravděpodobnost bezporuchového provozu do času 500 hodin",
                             {R"(R(500\,\mathrm{h}) = e^{-0{,}00025 \cdot 500} = e^{-0{,}125})", 0}),
                         Step(
                             1, {P25, P23, P26, P29, P15}, 21,
                             "hustota pravděpodobnosti poruch v čase 500 hodin",
                             {R"(f(500\,\mathrm{h}) = 0{,}00025 \cdot e^{-0{,}125})", 1}),
                         Step(2, {P26, P23, P22, P29, P30}, 27,
                              "střední doba bezporuchového provozu z intenzity poruch",
                              {R"(T_S = \frac{1}{0{,}00025})", 2})}),
            // -λt = -0.00025 × 500 as that product rounds in extended precision.
            .Results = {Result(
                            "Pravděpodobnost bezporuchového provozu = ",
                            [] { return Stored(std::exp(-0.125L + std::ldexp(1.0L, -67))); },
                            "%4.6f", " [1]"),
                        Result(
                            "Hustota pravděpodobnosti poruch = ",
                            [] { return Stored(std::exp(-0.125L) * kTask6Rate); }, "%4.6f",
                            " [1/hodina]"),
                        Result(
                            "Střední doba bezporuchového provozu = ",
                            [] { return Stored(1 / kTask6Rate); }, "%4.5f",
                            "  [hodin]")},
        });
}

// R(t) and f(t) at 500 hours, both up to beyond the mean time.
TFigures Task6Figures(const TExercise& task) {
    using enum TPictureId;
    const auto rate = static_cast<double>(kTask6Rate);
    const TFigureNumber time = Hours(static_cast<double>(kTask6Time));
    const TFigureQuantity meanTime{Symbol(P12), HoursFromResult(task, 2)};
    const std::vector<double> reach{time.Value, meanTime.Number.Value};
    return {std::nullopt,
            {MakeGraph(P29, 'R', "spolehlivosti", rate, Unnamed(time), Unnamed(FromResult(task, 0)),
                       {meanTime}, reach),
             MakeGraph(P25, 'f', "hustoty pravděpodobnosti poruch", rate, Unnamed(time),
                       Unnamed(FromResult(task, 1)), {meanTime}, reach)}};
}

struct TTask {
    TExercise (*Make)();
    TFigures (*Figures)(const TExercise&);
};
constexpr std::array<TTask, kExerciseCount> kTasks{{{Task1, Task1Figures},
                                                    {Task2, Task2Figures},
                                                    {Task3, Task3Figures},
                                                    {Task4, Task4Figures},
                                                    {Task5, Task5Figures},
                                                    {Task6, Task6Figures}}};

}  // namespace

TExercise MakeExercise(int number) {
    const TTask& task = kTasks.at(static_cast<std::size_t>(number - 1));
    TExercise exercise = task.Make();
    exercise.Number = number;
    exercise.Figures = task.Figures(exercise);
    return exercise;
}

}  // namespace drill
