#include "exercises/course_cpp.h"

#include "exercises/exercises.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/answers/typical_mistakes.h"
#include "engine/figure_words.h"
#include "engine/numbers/given_number.h"
#include "engine/tasks/task_assembly.h"
#include "exercises/task_numbers.h"

namespace drill {

namespace {

// The course's symbols by the numbers its material gives them, as TeX (the glossary's).
const TSymbol P02{R"(F_0)"};
const TSymbol P03{R"(R_0)"};
const TSymbol P04{R"(F_\mathrm{S})"};
const TSymbol P05{R"(R_\mathrm{S})"};
const TSymbol P06{R"(F_0 = \sqrt[N]{F_\mathrm{S}})"};
const TSymbol P07{R"(F_\mathrm{S} = N \cdot F_0)"};
const TSymbol P08{R"(R_\mathrm{S} = N \cdot R_0)"};
const TSymbol P09{R"(R_0 = \sqrt[N]{R_\mathrm{S}})"};
const TSymbol P10{R"(N = \frac{R_\mathrm{S}}{R_0})"};
const TSymbol P11{R"(\lambda)"};
const TSymbol P12{R"(T_\mathrm{S})"};
const TSymbol P13{R"(T_\alpha)"};
const TSymbol P14{R"(\alpha)"};
const TSymbol P15{R"(\lambda = -\frac{1}{t} \cdot \ln(1 - F(t)))"};
const TSymbol P16{R"(\lambda = \frac{1}{T_\mathrm{S}})"};
const TSymbol P17{R"(\lambda_\mathrm{S}(t) = N_1 \cdot \lambda_1 + N_2 \cdot \lambda_2)"};
const TSymbol P18{R"(R_\mathrm{S}(t) = \mathrm{e}^{-\lambda_\mathrm{S} \cdot t})"};
const TSymbol P19{R"(R_\mathrm{S}(t) = 1 - (F_0(t))^N)"};
const TSymbol P20{R"(\rho)"};
const TSymbol P21{R"(\mu)"};
const TSymbol P22{R"(T_\alpha = \frac{1}{\lambda} \cdot \ln\frac{1}{\alpha})"};
const TSymbol P23{R"(T_\mathrm{S} = \frac{1}{\lambda})"};
const TSymbol P24{R"(\lambda = \frac{\ln\dfrac{1}{\alpha}}{T_\alpha})"};
const TSymbol P25{R"(f(t) = \lambda \cdot \mathrm{e}^{-\lambda t})"};
const TSymbol P26{R"(F(t) = 1 - \mathrm{e}^{-\lambda t})"};
const TSymbol P27{R"(t = T_\mathrm{S})"};
const TSymbol P28{R"(\lambda = \frac{f}{\mathrm{e}^{-\lambda t}})"};
const TSymbol P29{R"(R(t) = \mathrm{e}^{-\lambda t})"};
const TSymbol P31{R"(t = \frac{-\ln[R(t)]}{\lambda})"};
const TSymbol P30 = P16;  // the same formula, twice in the material

// The letters beside value boxes.
const TSymbol N{"N"}, t{"t"}, R{"R"}, F{"F"}, f{"f"}, g{"g"};

// `given` names what the row's number is ("čas"), the hint after a second wrong tick.
TChoiceRow Value(std::size_t index, std::string caption,
                 const std::array<TSymbol, kCellsPerRow>& symbols, int rightBox,
                 std::string given) {
    TChoiceRow row =
        MakeChoiceRow(TRowKind::Value, index, std::move(caption), symbols, rightBox, kRightMark);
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
        MakeChoiceRow(TRowKind::Step, index, StepCaption(index), symbols, rightBox, kRightMark);
    row.Goal = std::move(goal);
    row.Worked = std::move(worked);
    return row;
}

TResultLine Result(std::string caption, TCompute compute, std::string pattern, std::string unit,
                   std::vector<TTypicalMistake> mistakes) {
    return {std::move(caption), compute, std::move(pattern),
            std::move(unit),    {},      std::move(mistakes)};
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

std::string DecimalsPattern(int decimals) { return "%." + std::to_string(decimals) + "f"; }

// A number given by a task, written with its own decimals.
TFigureNumber Figure(TGivenNumber number) {
    return {static_cast<double>(number.Value()), DecimalsPattern(number.Decimals)};
}

// A rate given as a power of ten, "10⁻⁶ 1/h".
TFigureNumber PowerOfTenRate(TPowerOfTen rate) {
    return {static_cast<double>(rate.Value()), DecimalsPattern(rate.Factor.Decimals),
            TUnit::PerHour, TNumberForm::PowerOfTen};
}

TFigureQuantity Unnamed(TFigureNumber number) { return {std::nullopt, std::move(number)}; }

// A computation with e taken as 2,7 or 2,72: a rounding, answered as a value nearly right.
template <typename TWithE>
std::vector<TTypicalMistake> WithRoundedE(const TWithE& compute) {
    return {{compute(2.7), kNearlySentence, true}, {compute(2.72), kNearlySentence, true}};
}

std::vector<TTypicalMistake> Joined(std::vector<TTypicalMistake> first,
                                    const std::vector<TTypicalMistake>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The system's requirement spread over its elements in ways that are not the root.
std::vector<TTypicalMistake> Task1Mistakes(const TTask1Numbers& n) {
    const auto system = static_cast<double>(n.System.Value());
    return {{system, kSystemInsteadOfElementSentence},
            {system * n.Elements, kProductInsteadOfRootSentence},
            {system / n.Elements, kQuotientInsteadOfRootSentence},
            {std::pow(system, n.Elements), kPowerInsteadOfRootSentence},
            // F_0 ≈ F_S / N, the course's approximation for very small failure probabilities.
            {1 - (1 - system) / n.Elements, kApproximationSentence}};
}

TExercise Task1(const TTask1Numbers& n) {
    const std::string system = Written(n.System), elements = std::to_string(n.Elements);
    return WithText(
        "Stanovte požadavek na ukazatel prvků sériového systému se stejnými spolehlivostními "
        "vlastnostmi, je-li požadována |pravděpodobnost\n"
        "bezporuchového provozu technologického systému rovna hodnotě " +
            system + " v případě, že počet prvků tohoto |systému je " + elements + ".",
        {
            .ValueRows = {Value(
                              0, system, {P02, N, P03, P04, P05}, 5,
                              "pravděpodobnost bezporuchového provozu požadovaná pro celý systém"),
                          Value(1, elements, {P05, P03, N, P02, P04}, 8, "počet prvků systému")},
            .StepRows = {Step(0, {P06, P07, P08, P09, P10}, 19,
                              "pravděpodobnost bezporuchového provozu jednoho prvku, když je dána "
                              "pravděpodobnost bezporuchového provozu celého systému",
                              {R"(R_0 = \sqrt[)" + elements + "]{" + Tex(n.System) + "}", 0})},
            .Results = {Result(
                "Pravděpodobnost bezporuchového provozu = ",
                [n] { return Stored(std::exp(std::log(n.System.Value()) / n.Elements)); }, "%4.4f",
                " [1]", Task1Mistakes(n))},
        });
}

// N elements R_0 in series, each as reliable as the result says; the system as required.
TFigures Task1Figures(const TExercise& task, const TTask1Numbers& n) {
    return {TBlockDiagram{
                {{n.Elements, {"", "stejných prvků"}, true, {Symbol(P03), FromResult(task, 0)}}},
                {{Symbol(P05), Figure(n.System)}}},
            {}};
}

long double Task2Rate(const TTask2Numbers& n) {
    return n.Ts1Count * n.Ts1Rate.Value() + n.Ts2Count * n.Ts2Rate.Value();
}

// The unit's rate exactly, as the worked solution writes it.
TPowerOfTen Task2ExactRate(const TTask2Numbers& n) {
    return AsPowerOfTen(Given(n.Ts1Count) * n.Ts1Rate.Exact() +
                        Given(n.Ts2Count) * n.Ts2Rate.Exact());
}

std::vector<TTypicalMistake> Task2Mistakes(const TTask2Numbers& n) {
    const auto exponent = static_cast<double>(Task2Rate(n) * n.Hours);
    const auto oneOfEach = static_cast<double>((n.Ts1Rate.Value() + n.Ts2Rate.Value()) * n.Hours);
    const auto onlyFirst = static_cast<double>(n.Ts1Count * n.Ts1Rate.Value() * n.Hours);
    const auto onlySecond = static_cast<double>(n.Ts2Count * n.Ts2Rate.Value() * n.Hours);
    return Joined({{std::pow(10.0, -exponent), kTenInsteadOfESentence},
                   {std::exp(-oneOfEach), kOneOfEachSentence},
                   {std::exp(-onlyFirst), kOneGroupSentence},
                   {std::exp(-onlySecond), kOneGroupSentence}},
                  WithRoundedE([exponent](double e) { return std::pow(e, -exponent); }));
}

TExercise Task2(const TTask2Numbers& n) {
    const std::string hours = std::to_string(n.Hours);
    const std::string count1 = std::to_string(n.Ts1Count), count2 = std::to_string(n.Ts2Count);
    const TPowerOfTen rate = Task2ExactRate(n);
    const std::string rateTimesHours = Tex(rate) + R"( \cdot )" + hours;
    const TGivenNumber exponent = rate.Exact() * Given(n.Hours);
    const std::string reliability =
        R"(R_\mathrm{S}()" + hours + R"(\,\mathrm{h}) = \mathrm{e}^{-)" + rateTimesHours + "}";
    return WithText(
        "Určete spolehlivostní ukazatele bezporuchovosti – pravděpodobnost bezporuchového provozu "
        "jednotky řídicího systému pro čas |" +
            hours +
            " hodin,\n"
            "která je závislá na spolehlivosti " +
            count1 + " ks obvodů typu TS1 s intenzitami poruch " + Written(n.Ts1Rate) + " h⁻¹ a " +
            count2 + " ks obvodů typu TS2 s |intenzitami poruch " + Written(n.Ts2Rate) +
            " h⁻¹.\n"
            "Předpokládá se platnost exponenciálního zákona pro všechny prvky systému. Řídicí "
            "jednotka je |navržena tak, že k plnění požadované\n"
            "funkce je nezbytný bezporuchový provoz všech uvedených obvodů. Poruchovost |ostatních "
            "prvků neuvažujeme.",
        {
            .ValueRows =
                {Value(0, hours + " hodin", {P11, t, P12, P13, P14}, 2, "čas"),
                 Indexed(Value(1, count1, {P14, N, R, P11, F}, 7, "počet obvodů typu TS1"), "1"),
                 Indexed(SpokenAs(Value(2, Written(n.Ts1Rate) + " [1/h]", {P11, f, P12, P20, P21},
                                        11, "intenzita poruch jednoho obvodu typu TS1"),
                                  SpokenDigits(n.Ts1Rate) + " za hodinu"),
                         "1"),
                 Indexed(Value(3, count2, {N, t, F, P14, R}, 26, "počet obvodů typu TS2"), "2"),
                 Indexed(SpokenAs(Value(4, Written(n.Ts2Rate) + " [1/h]", {P20, N, g, P11, f}, 34,
                                        "intenzita poruch jednoho obvodu typu TS2"),
                                  SpokenDigits(n.Ts2Rate) + " za hodinu"),
                         "2")},
            .StepRows =
                {Step(0, {P10, P15, P16, P09, P17}, 20,
                      "intenzita poruch celé jednotky složené ze dvou skupin obvodů",
                      {R"(\lambda_\mathrm{S} = )" + count1 + R"( \cdot )" + Tex(n.Ts1Rate) + " + " +
                           count2 + R"( \cdot )" + Tex(n.Ts2Rate) + " = " + Tex(rate) +
                           R"(\,\mathrm{h}^{-1})",
                       std::nullopt}),
                 Step(1, {P07, P09, P18, P19, P06}, 23,
                      "pravděpodobnost bezporuchového provozu jednotky do času " + hours + " hodin",
                      {reliability + R"( = \mathrm{e}^{-)" + Tex(exponent) + "}", 0, reliability})},
            // The rates are as the task text and the row captions state them.
            .Results = {Result(
                "Pravděpodobnost bezporuchového provozu = ",
                [n] { return Stored(std::exp(-Task2Rate(n) * n.Hours)); }, "%3.4f", " [1]",
                Task2Mistakes(n))},
        });
}

// The two groups of circuits in series; R_S(t) of the whole unit at the given time.
TFigures Task2Figures(const TExercise& task, const TTask2Numbers& n) {
    const TFigureNumber hours = Hours(n.Hours);
    // Whole hours have no decimal separator, so the name reads alike in every number format.
    const TFigureText systemAtHours = SymbolAt(P05, hours, TNumberFormat{});
    return {
        TBlockDiagram{{{n.Ts1Count,
                        {"TS1", "obvodů typu TS1"},
                        false,
                        {Symbol(P11, "1"), PowerOfTenRate(n.Ts1Rate)}},
                       {n.Ts2Count,
                        {"TS2", "obvodů typu TS2"},
                        false,
                        {Symbol(P11, "2"), PowerOfTenRate(n.Ts2Rate)}}},
                      {{Symbol(P11, "S"), PowerOfTenRate(Task2ExactRate(n))},
                       {systemAtHours, FromResult(task, 0)}}},
        {MakeGraph(TCurveKind::Reliability, P18, P05, "spolehlivosti systému", Stored(Task2Rate(n)),
                   Unnamed(hours), Unnamed(FromResult(task, 0)), {}, {hours.Value})}};
}

std::vector<TTypicalMistake> Task3Mistakes(const TTask3Numbers& n) {
    const auto density = static_cast<double>(n.Density.Value());
    return Joined({{std::exp(-1.0) / density, kHoursInsteadOfRateSentence},
                   {density, kDensityAsRateSentence},
                   {density * std::exp(-1.0), kMultipliedInsteadOfDividedSentence}},
                  WithRoundedE([density](double e) { return density * e; }));
}

TExercise Task3(const TTask3Numbers& n) {
    const std::string density = Written(n.Density);
    TExercise task = WithText(
        "Pro technologický objekt, pro který platí exponenciální zákon rozdělení doby do poruchy, "
        "stanovte intenzitu poruch, jestliže pro \n"
        "čas rovný střední hodnotě mezi poruchami je hustota poruch tohoto objektu rovna " +
            density + " [1/h].",
        {
            .ValueRows = {SpokenAs(Value(0, density + " [1/h]", {P11, t, P12, P13, f}, 5,
                                         "hustota pravděpodobnosti poruch v čase rovném střední "
                                         "době bezporuchového provozu"),
                                   density + " za hodinu")},
            .StepRows = {Step(0, {P22, P27, P23, P24, P25}, 18,
                              "vztah mezi střední dobou bezporuchového provozu a intenzitou poruch",
                              {R"(\lambda \cdot T_\mathrm{S} = 1)", std::nullopt}),
                         Step(1, {P25, P23, P26, P16, P27}, 25,
                              "čas, pro který je hustota pravděpodobnosti poruch zadána",
                              {R"(\lambda t = \lambda \cdot T_\mathrm{S} = 1)", std::nullopt}),
                         Step(2, {P28, P25, P22, P29, P30}, 26,
                              "intenzita poruch z hustoty pravděpodobnosti poruch v tomto čase",
                              {R"(\lambda = \frac{)" + Tex(n.Density) + R"(}{\mathrm{e}^{-1}})",
                               0})},
            // With t = T_S = 1/λ the exponent -λt is exactly -1.
            .Results = {Result(
                "Intenzita poruch = ", [n] { return Stored(n.Density.Value() / std::exp(-1.0L)); },
                "%4.6f", " [1/h]", Task3Mistakes(n))},
        });
    // The third step solves f(t) = λ·e^{−λt} for λ: the relation is the task's, in that step.
    for (const std::size_t step : {0, 1}) task.StepRows[step].OtherStepsFormulas.push_back(P25);
    return task;
}

// f(t) with the density given at t = T_S, where it is λ/e.
TFigures Task3Figures(const TExercise& task, const TTask3Numbers& n) {
    const double rate = task.Results.at(0).Compute();
    const TFigureQuantity meanTime{Symbol(P12), Hours(1 / rate), false};
    return {std::nullopt,
            {MakeGraph(TCurveKind::FailureDensity, P25, f, "hustoty pravděpodobnosti poruch", rate,
                       meanTime, Unnamed(Figure(n.Density)), {}, {meanTime.Number.Value})}};
}

// One over the mean time, kept as a double before it is used.
double Task4Rate(const TTask4Numbers& n) { return Stored(1.0L / n.MeanHours); }

TGivenNumber Task4Share(const TTask4Numbers& n) { return Given(n.SharePercent, 2); }

std::vector<TTypicalMistake> Task4TimeMistakes(const TTask4Numbers& n) {
    const auto share = static_cast<double>(Task4Share(n).Value());
    const double rate = Task4Rate(n);
    return {{-std::log10(share) / rate, kCommonLogarithmSentence},
            {-std::log(1 - share) / rate, kFailureInsteadOfReliabilitySentence},
            {-std::log(share), kExponentInsteadOfTimeSentence},
            {std::log(share) / rate, kOppositeSignSentence},
            {rate, kRateInsteadOfHoursSentence}};
}

TExercise Task4(const TTask4Numbers& n) {
    const std::string meanHours = Written(Given(n.MeanHours));
    const std::string share = std::to_string(n.SharePercent) + " %";
    // 1/T_S is a short decimal for T_S = 250 000 h (0,000004), none for 15 000 h: there the
    // time is worked from T_S itself, as no rounded rate would give it exactly.
    constexpr int kRateDecimals = 9;
    const std::optional<TGivenNumber> rate = ShortInverse(Given(n.MeanHours), kRateDecimals);
    const std::string fromGiven =
        R"(t = -\ln )" + Tex(Task4Share(n)) + R"( \cdot )" + Tex(Given(n.MeanHours));
    TWorkedStep time{.Tex = fromGiven, .Result = 1};
    if (rate) {
        time.Tex = R"(t = \frac{-\ln )" + Tex(Task4Share(n)) + "}{" + Tex(*rate) + "}";
        time.FromGiven = fromGiven;
    }
    return WithText(
        "Při spolehlivostní zkoušce souboru technologických objektů stejného typu, pro které "
        "platí exponenciální zákon rozdělení se střední dobou \n"
        "bezporuchového provozu " +
            meanHours + " hodin, určete dobu, po kterou se " + share +
            " objektů souboru neporouchá.",
        {
            .ValueRows = {Value(0, meanHours + " hodin", {P11, t, P12, P13, P14}, 3,
                                "střední doba bezporuchového provozu"),
                          AlsoTrue(
                              Value(1, share, {P14, R, f, P11, F}, 7,
                                    "podíl objektů, které se neporouchají (pravděpodobnost "
                                    "bezporuchového provozu)"),
                              6,
                              "hledaná doba je zaručená doba T_α pro α = " + Written(Task4Share(n)),
                              "hledaná doba je zaručená doba T alfa pro alfa rovné " +
                                  Words(Task4Share(n)))},
            .StepRows = {Step(0, {P22, P15, P23, P30, P25}, 19,
                              "intenzita poruch ze střední doby bezporuchového provozu",
                              {R"(\lambda = \frac{1}{)" + Tex(Given(n.MeanHours)) + "}", 0}),
                         Step(1, {P25, P23, P31, P29, P15}, 23,
                              "doba, po kterou se " + share + " objektů neporouchá", time)},
            .Results = {Result("Intenzita poruch = ", [n] { return Task4Rate(n); }, "%4.8f",
                               " [1/hodina]", {{double(n.MeanHours), kHoursInsteadOfRateSentence}}),
                        Result(
                            "Doba bezporuchového provozu = ",
                            [n] { return Stored(-std::log(Task4Share(n).Value()) / Task4Rate(n)); },
                            "%4.2f", " [hodin]", Task4TimeMistakes(n))},
        });
}

// R(t) at the time the given share survives; the mean time lies beyond it.
TFigures Task4Figures(const TExercise& task, const TTask4Numbers& n) {
    const TFigureNumber time = HoursFromResult(task, 1);
    return {std::nullopt,
            {MakeGraph(TCurveKind::Reliability, P29, R, "spolehlivosti", Task4Rate(n),
                       {Symbol(t), time}, {Symbol(R), Figure(Task4Share(n))},
                       {{Symbol(P12), Hours(1 / Task4Rate(n))}}, {time.Value})}};
}

// λ = ln(1/α) / T_α, kept as a double.
double Task5Rate(const TTask5Numbers& n) {
    return Stored(std::log(1 / n.Alpha.Value()) / static_cast<long double>(n.Hours));
}

// ln(1/α) in TeX: "\ln 1{,}25" where 1/α is short, "\ln\dfrac{1}{0{,}7}" otherwise.
std::string LogOfInverse(TGivenNumber alpha) {
    constexpr int kShortDecimals = 4;
    if (const auto inverse = ShortInverse(alpha, kShortDecimals)) return R"(\ln )" + Tex(*inverse);
    return R"(\ln\dfrac{1}{)" + Tex(alpha) + "}";
}

std::vector<TTypicalMistake> Task5RateMistakes(const TTask5Numbers& n) {
    const auto alpha = static_cast<double>(n.Alpha.Value());
    const double rate = Task5Rate(n);
    return {{std::log10(1 / alpha) / n.Hours, kCommonLogarithmSentence},
            {std::log(1 / (1 - alpha)) / n.Hours, kFailureInsteadOfAlphaSentence},
            {-rate, kOppositeSignSentence},
            {1 / rate, kHoursInsteadOfRateSentence}};
}

std::vector<TTypicalMistake> Task5MeanTimeMistakes(const TTask5Numbers& n) {
    const auto alpha = static_cast<double>(n.Alpha.Value());
    return {{n.Hours / std::log10(1 / alpha), kCommonLogarithmSentence},
            {n.Hours / std::log(1 / (1 - alpha)), kFailureInsteadOfAlphaSentence},
            {-1 / Task5Rate(n), kOppositeSignSentence},
            {Task5Rate(n), kRateInsteadOfHoursSentence}};
}

TExercise Task5(const TTask5Numbers& n) {
    const std::string alpha = Written(n.Alpha), hours = std::to_string(n.Hours);
    const std::string hoursWords = Words(Given(n.Hours));
    const std::string logTex = LogOfInverse(n.Alpha);
    return WithText(
        "Zaručená doba bezporuchového provozu technologického objektu s pravděpodobností " + alpha +
            " je " + hours +
            " hodin. Platí-li pro tento objekt \n"
            "exponenciální zákon rozdělení dob do poruchy, určete hodnotu intenzity poruch a "
            "střední dobu bezporuchového provozu.",
        {
            .ValueRows = {AlsoTrue(Value(0, hours + " hodin", {P11, t, P12, P13, P14}, 4,
                                         "zaručená doba bezporuchového provozu"),
                                   2, "R(t) = " + alpha + " v čase t = " + hours + " h",
                                   "R od t je " + Words(n.Alpha) + " v čase t rovném " +
                                       hoursWords + " hodin"),
                          AlsoTrue(Value(1, alpha, {P14, R, f, P11, F}, 6,
                                         "pravděpodobnost, se kterou je zaručena doba "
                                         "bezporuchového provozu " +
                                             hours + " hodin"),
                                   7, "R(" + hours + " h) = " + alpha,
                                   "R v čase " + hoursWords + " hodin je " + Words(n.Alpha))},
            .StepRows =
                {Step(0, {P22, P15, P23, P24, P25}, 19,
                      "intenzita poruch ze zaručené doby bezporuchového provozu a její "
                      "pravděpodobnosti",
                      {R"(\lambda = \frac{\ln\dfrac{1}{)" + Tex(n.Alpha) + "}}{" + hours + "}", 0}),
                 Step(1, {P25, P23, P26, P29, P15}, 22,
                      "střední doba bezporuchového provozu z intenzity poruch",
                      {R"(T_\mathrm{S} = \frac{1}{\lambda} = \frac{)" + hours + "}{" + logTex + "}",
                       1})},
            .Results = {Result(
                            "Intenzita poruch = ", [n] { return Task5Rate(n); }, "%4.6f",
                            " [1/hodina]", Task5RateMistakes(n)),
                        Result(
                            "Střední doba bezporuchového provozu = ",
                            [n] { return Stored(1.0L / Task5Rate(n)); }, "%4.4f", " [hodin]",
                            Task5MeanTimeMistakes(n))},
        });
}

// R(t) through (T_α; α), and the mean time that follows from it.
TFigures Task5Figures(const TExercise& task, const TTask5Numbers& n) {
    const TFigureNumber meanTime = HoursFromResult(task, 1);
    return {std::nullopt,
            {MakeGraph(TCurveKind::Reliability, P29, R, "spolehlivosti", Task5Rate(n),
                       {Symbol(P13), Hours(n.Hours)}, {Symbol(P14), Figure(n.Alpha)},
                       {{Symbol(P12), meanTime}}, {static_cast<double>(n.Hours), meanTime.Value})}};
}

double Exponent(const TTask6Numbers& n) { return static_cast<double>(n.Rate.Value() * n.Hours); }

std::vector<TTypicalMistake> Task6DensityMistakes(const TTask6Numbers& n) {
    const auto rate = static_cast<double>(n.Rate.Value());
    return Joined({{std::exp(-Exponent(n)), kReliabilityInsteadOfDensitySentence},
                   {rate * std::pow(10.0, -Exponent(n)), kTenInsteadOfESentence}},
                  WithRoundedE([&n, rate](double e) { return rate * std::pow(e, -Exponent(n)); }));
}

std::vector<TTypicalMistake> Task6ReliabilityMistakes(const TTask6Numbers& n) {
    return Joined({{std::pow(10.0, -Exponent(n)), kTenInsteadOfESentence}},
                  WithRoundedE([&n](double e) { return std::pow(e, -Exponent(n)); }));
}

TExercise Task6(const TTask6Numbers& n) {
    const std::string rate = Written(n.Rate), hours = std::to_string(n.Hours);
    const TGivenNumber exponent = n.Rate * Given(n.Hours);
    const std::string reliability = "R(" + hours + R"(\,\mathrm{h}) = \mathrm{e}^{-)" +
                                    Tex(n.Rate) + R"( \cdot )" + hours + "}";
    return WithText(
        "Pro technologický objekt, pro který platí exponenciální zákon rozdělení doby do poruchy "
        "s intenzitou poruch " +
            rate +
            " [1/h], určete \n"
            "pravděpodobnost bezporuchového provozu a hustotu pravděpodobnosti poruch pro čas " +
            hours +
            " hodin a střední dobu bezporuchového \n"
            "provozu.\n",
        {
            .ValueRows = {SpokenAs(Value(0, rate + " [1/h]", {P11, t, P12, P13, P14}, 1,
                                         "intenzita poruch"),
                                   rate + " za hodinu"),
                          SpokenAs(Value(1, hours + " [h]", {P14, R, f, P11, t}, 10, "čas"),
                                   hours + " hodin")},
            .StepRows = {Step(0, {P22, P29, P23, P24, P25}, 17,
                              "pravděpodobnost bezporuchového provozu do času " + hours + " hodin",
                              {reliability + R"( = \mathrm{e}^{-)" + Tex(exponent) + "}", 0,
                               reliability}),
                         Step(1, {P25, P23, P26, P29, P15}, 21,
                              "hustota pravděpodobnosti poruch v čase " + hours + " hodin",
                              {"f(" + hours + R"(\,\mathrm{h}) = )" + Tex(n.Rate) +
                                   R"( \cdot \mathrm{e}^{-)" + Tex(exponent) + "}",
                               1}),
                         Step(2, {P26, P23, P22, P29, P30}, 27,
                              "střední doba bezporuchového provozu z intenzity poruch",
                              {R"(T_\mathrm{S} = \frac{1}{)" + Tex(n.Rate) + "}", 2})},
            // R takes -λt as the product rounds in extended precision, f the exact decimal
            // exponent, as the course's own answers were computed.
            .Results =
                {Result(
                     "Pravděpodobnost bezporuchového provozu = ",
                     [n] { return Stored(std::exp(-(n.Rate.Value() * n.Hours))); }, "%4.6f", " [1]",
                     Task6ReliabilityMistakes(n)),
                 Result(
                     "Hustota pravděpodobnosti poruch = ",
                     [n, exponent] { return Stored(std::exp(-exponent.Value()) * n.Rate.Value()); },
                     "%4.6f", " [1/hodina]", Task6DensityMistakes(n)),
                 Result("Střední doba bezporuchového provozu = ",
                        [n] { return Stored(1 / n.Rate.Value()); }, "%4.5f", "  [hodin]",
                        {{static_cast<double>(n.Rate.Value()), kRateInsteadOfHoursSentence}})},
        });
}

// R(t) and f(t) at the given time, both up to beyond the mean time.
TFigures Task6Figures(const TExercise& task, const TTask6Numbers& n) {
    const auto rate = static_cast<double>(n.Rate.Value());
    const TFigureNumber time = Hours(n.Hours);
    const TFigureQuantity meanTime{Symbol(P12), HoursFromResult(task, 2)};
    const std::vector<double> reach{time.Value, meanTime.Number.Value};
    return {std::nullopt,
            {MakeGraph(TCurveKind::Reliability, P29, R, "spolehlivosti", rate, Unnamed(time),
                       Unnamed(FromResult(task, 0)), {meanTime}, reach),
             MakeGraph(TCurveKind::FailureDensity, P25, f, "hustoty pravděpodobnosti poruch", rate,
                       Unnamed(time), Unnamed(FromResult(task, 1)), {meanTime}, reach)}};
}

template <typename... T>
struct TOverloaded : T... {
    using T::operator()...;
};

// Task `number` with the given numbers; its figures follow from the results as written.
TExercise MakeTask(int number, const TTaskNumbers& numbers, int variant) {
    if (static_cast<int>(numbers.index()) != number - 1)
        throw std::invalid_argument("numbers of another task for task " + std::to_string(number));
    const auto finish = [variant, number](TExercise exercise, const auto& figures) {
        exercise = Finished(std::move(exercise), number, variant);
        exercise.Figures = figures(exercise);
        return exercise;
    };
    return std::visit(
        TOverloaded{
            [&](const TTask1Numbers& n) {
                return finish(Task1(n), [&n](const TExercise& e) { return Task1Figures(e, n); });
            },
            [&](const TTask2Numbers& n) {
                return finish(Task2(n), [&n](const TExercise& e) { return Task2Figures(e, n); });
            },
            [&](const TTask3Numbers& n) {
                return finish(Task3(n), [&n](const TExercise& e) { return Task3Figures(e, n); });
            },
            [&](const TTask4Numbers& n) {
                return finish(Task4(n), [&n](const TExercise& e) { return Task4Figures(e, n); });
            },
            [&](const TTask5Numbers& n) {
                return finish(Task5(n), [&n](const TExercise& e) { return Task5Figures(e, n); });
            },
            [&](const TTask6Numbers& n) {
                return finish(Task6(n), [&n](const TExercise& e) { return Task6Figures(e, n); });
            }},
        numbers);
}

}  // namespace

TExercise CppExercise(int number) { return MakeTask(number, CourseNumbers(number), 0); }

TExercise CppVariant(int number, int variant) {
    return MakeTask(number, VariantNumbers(number, variant), variant);
}

}  // namespace drill
