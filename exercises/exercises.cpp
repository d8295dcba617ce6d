#include "exercises/exercises.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace drill {

namespace {

using enum TPictureId;

constexpr const char* kRight = "SPRÁVNĚ";
// Some rows of the course material spell the positive mark without the accent; kept as shown.
constexpr const char* kRightUnaccented = "SPRAVNĚ";

// Letters beside value boxes: 13 px regular unless the row makes them stand out.
constexpr TLetter N13{'N', 13, false}, N15{'N', 15, false};
constexpr TLetter t13{'t', 13, false}, t15{'t', 15, false};
constexpr TLetter R13{'R', 13, false}, R15Bold{'R', 15, true};
constexpr TLetter F13{'F', 13, false};
constexpr TLetter f13{'f', 13, false}, f15Bold{'f', 15, true};
constexpr TLetter g13{'g', 13, false};

// Labels of the marks and results, numbered as in every exercise window.
struct TMarkLabels {
    int Positive, Negative;
};
constexpr TMarkLabels kValueMarks[] = {{15, 16}, {17, 18}, {36, 37}, {38, 39}, {40, 41}};
constexpr TMarkLabels kStepMarks[] = {{21, 22}, {24, 25}, {27, 28}};
constexpr int kResultsHeading = 29;
constexpr int kResultsHeadingTask1 = 7;
struct TResultLabels {
    int Caption, Value;
};
constexpr TResultLabels kResultLabels[] = {{30, 31}, {32, 33}, {5, 8}};

const char* const kStepCaptions[] = {"1. krok", "2. krok", "3. krok"};

// A row with its right answer given by box number, as the task sheets give it.
TChoiceRow MakeRow(TRowKind kind, std::string caption, std::initializer_list<TChoiceCell> cells,
                   int correctBox, TMarkLabels marks, const char* positive = kRight) {
    TChoiceRow row{kind, std::move(caption), {}, 0, positive, marks.Positive, marks.Negative};
    std::size_t i = 0;
    for (const TChoiceCell& cell : cells) {
        if (cell.Box == correctBox) row.Correct = i;
        row.Cells[i++] = cell;
    }
    return row;
}

TChoiceRow Value(std::size_t index, std::string caption, std::initializer_list<TChoiceCell> cells,
                 int correctBox, const char* positive = kRight) {
    return MakeRow(TRowKind::Value, std::move(caption), cells, correctBox, kValueMarks[index],
                   positive);
}

TChoiceRow Step(std::size_t index, std::initializer_list<TChoiceCell> cells, int correctBox,
                const char* positive = kRight) {
    return MakeRow(TRowKind::Step, kStepCaptions[index], cells, correctBox, kStepMarks[index],
                   positive);
}

TResultLine Result(std::size_t index, std::string caption, TCompute compute, std::string pattern,
                   std::string unit) {
    return {std::move(caption), compute, std::move(pattern), std::move(unit),
            kResultLabels[index].Caption, kResultLabels[index].Value, {}};
}

// Results are worked in extended precision and kept as doubles.
double Stored(long double value) { return static_cast<double>(value); }

TExercise Task1() {
    return {
        .Number = 1,
        .TaskText =
            {"Stanovte požadavek na ukazatel prvků sériového systému se stejnými "
             "spolehlivostními vlastnostmi, je-li požadována pravděpodobnost",
             "bezporuchového provozu technologického systému rovna hodnotě 0,9 v případě, že "
             "počet prvků tohoto systému  je 10."},
        .ValueRows = {Value(0, "0,9", {{1, P02}, {2, N15}, {3, P03}, {4, P04}, {5, P05}}, 5),
                      Value(1, "10", {{6, P05}, {7, P03}, {8, N13}, {9, P02}, {10, P04}}, 8)},
        .StepRows = {Step(0, {{16, P06}, {17, P07}, {18, P08}, {19, P09}, {20, P10}}, 19)},
        .Results = {Result(0, "Pravděpodobnost bezporuchového provozu = ",
                           [] { return Stored(std::exp(std::log(0.9L) * 0.1L)); }, "%4.4f",
                           " [1]")},
        .ResultsHeadingLabel = kResultsHeadingTask1,
    };
}

TExercise Task2() {
    return {
        .Number = 2,
        .TaskText =
            {"Určete spolehlivostní ukazatele bezporuchovosti pravděpodobnost bezporuchového "
             "provozu jednotky řídicího systému pro čas 1000 hodin,",
             "která je závislá na spolehlivosti 30 ks obvodů typu TS1 s intenzitami poruch 10-6 "
             "h-1 a 100 ks obvodů typu TS2 s intenzitami poruch 10-7 h-1.",
             "Předpokládá se platnost exponenciálního zákona pro všechny prvky systému. Řídicí "
             "jednotka je navržena tak, že k plnění požadované",
             " funkce je nezbytný bezporuchový provoz všech uvedených obvodů. Poruchovost "
             "ostatních prvků neuvažujeme."},
        .ValueRows =
            {Value(0, "1000 hodin", {{1, P11}, {2, t15}, {3, P12}, {4, P13}, {5, P14}}, 2),
             Value(1, "30", {{6, P14}, {7, N13}, {8, R15Bold}, {9, P11}, {10, F13}}, 7),
             Value(2, "10e-6 [1/h]", {{11, P11}, {12, f13}, {13, P12}, {14, P20}, {15, P21}}, 11,
                   kRightUnaccented),
             Value(3, "100", {{26, N13}, {27, t13}, {28, F13}, {29, P14}, {30, R13}}, 26,
                   kRightUnaccented),
             Value(4, "10e-7 [1/h]", {{31, P20}, {32, N13}, {33, g13}, {34, P11}, {35, f13}}, 34,
                   kRightUnaccented)},
        .StepRows = {Step(0, {{16, P10}, {17, P15}, {18, P16}, {19, P09}, {20, P17}}, 20),
                     Step(1, {{21, P07}, {22, P09}, {23, P18}, {24, P19}, {25, P06}}, 23)},
        // The rates are 10^-6 and 10^-7 per hour, as the task text states them; the row
        // captions' "10e-6" notation must not be read as 1e-5.
        .Results = {Result(0, "Pravděpodobnost bezporuchového provozu = ",
                           [] {
                               const long double rate = 30 * 1e-6L + 100 * 1e-7L;
                               return Stored(std::exp(-rate * 1000.0L));
                           },
                           "%3.4f", " [1]")},
        .ResultsHeadingLabel = kResultsHeading,
    };
}

TExercise Task3() {
    return {
        .Number = 3,
        .TaskText = {"Pro technologický objekt, pro který platí exponenciální zákon rozdělení "
                     "doby do poruchy stanovte intenzitu poruch, jestliže pro ",
                     "čas rovný střední hodnotě mezi poruchami je hustota poruch tohoto objektu "
                     "rovna  0,0001818 [1/h]."},
        .ValueRows = {Value(0, "0.0001818 [1/h]",
                            {{1, P11}, {2, t15}, {3, P12}, {4, P13}, {5, f15Bold}}, 5)},
        .StepRows = {Step(0, {{16, P22}, {17, P27}, {18, P23}, {19, P24}, {20, P25}}, 18),
                     Step(1, {{21, P25}, {22, P23}, {23, P26}, {24, P16}, {25, P27}}, 25),
                     Step(2, {{26, P28}, {27, P25}, {28, P22}, {29, P29}, {30, P30}}, 26,
                          kRightUnaccented)},
        // With t = T_S = 1/λ the exponent -λt is exactly -1.
        .Results = {Result(0, "Intenzita poruch  = ",
                           [] { return Stored(0.0001818L / std::exp(-1.0L)); }, "%4.6f",
                           " [1/h]")},
        .ResultsHeadingLabel = kResultsHeading,
    };
}

// One over the mean time of 250 000 hours, kept as a double before it is used.
constexpr double kTask4Rate = 0.000004;

TExercise Task4() {
    return {
        .Number = 4,
        .TaskText = {"Při spolehlivostní zkoušce souboru technologických objektů stejného typu, "
                     "pro které platí exponenciální zákon rozdělení se střední dobou ",
                     "bezporuchového provozu 250 000 hodin, určete dobu po kterou se 96% objektů "
                     "souboru neporouchá."},
        .ValueRows =
            {Value(0, "250 000 hodin", {{1, P11}, {2, t15}, {3, P12}, {4, P13}, {5, P14}}, 3),
             Value(1, "96 %", {{6, P14}, {7, R13}, {8, f15Bold}, {9, P11}, {10, F13}}, 7)},
        .StepRows = {Step(0, {{16, P22}, {17, P15}, {18, P23}, {19, P30}, {20, P25}}, 19),
                     Step(1, {{21, P25}, {22, P23}, {23, P31}, {24, P29}, {25, P15}}, 23)},
        .Results = {Result(0, "Intenzita poruch  = ", [] { return kTask4Rate; }, "%4.8f",
                           " [1/hodina]"),
                    Result(1, "Doba bezporuchového provozu = ",
                           [] { return Stored(-std::log(0.96L) / kTask4Rate); }, "%4.2f",
                           " [hodin]")},
        .ResultsHeadingLabel = kResultsHeading,
    };
}

// λ = ln(1/α) / T_α with α = 0,8 and T_α = 500 hours, kept as a double.
double Task5Rate() { return Stored(std::log(1.25L) / 500.0L); }

TExercise Task5() {
    return {
        .Number = 5,
        .TaskText = {"Zaručená doba bezporuchového provozu technologického objektu s "
                     "pravděpodobností 0,8 je 500 hodin. Platí-li pro tento objekt ",
                     "exponenciální zákon rozdělení dob do poruchy určete hodnotu intenzity "
                     "poruch a střední dobu bezporuchového provozu."},
        .ValueRows =
            {Value(0, "500 hodin", {{1, P11}, {2, t15}, {3, P12}, {4, P13}, {5, P14}}, 4),
             Value(1, "0,8", {{6, P14}, {7, R13}, {8, f15Bold}, {9, P11}, {10, F13}}, 6)},
        .StepRows = {Step(0, {{16, P22}, {17, P15}, {18, P23}, {19, P24}, {20, P25}}, 19),
                     Step(1, {{21, P25}, {22, P23}, {23, P26}, {24, P29}, {25, P15}}, 22)},
        .Results = {Result(0, "Intenzita poruch = ", Task5Rate, "%4.6f", " [1/hodina]"),
                    Result(1, "Střední doba bezporuchového provozu  =",
                           [] { return Stored(1.0L / Task5Rate()); }, "%4.4f", " [hodin]")},
        .ResultsHeadingLabel = kResultsHeading,
    };
}

TExercise Task6() {
    return {
        .Number = 6,
        .TaskText = {"Pro technologický objekt, pro který platí exponenciální zákon rozdělení "
                     "doby do poruchy s intenzitou poruch 0,00025 [1/h], určete ",
                     "pravděpodobnost bezporuchového provozu a hustotu pravděpodobnosti poruch "
                     "pro čas 500 hodin a střední dobu bezporuchového ",
                     "provozu.", ""},
        .ValueRows =
            {Value(0, "0,00025 [1/h]", {{1, P11}, {2, t15}, {3, P12}, {4, P13}, {5, P14}}, 1),
             Value(1, "500 [h]", {{6, P14}, {7, R13}, {8, f15Bold}, {9, P11}, {10, t13}}, 10)},
        .StepRows = {Step(0, {{16, P22}, {17, P29}, {18, P23}, {19, P24}, {20, P25}}, 17),
                     Step(1, {{21, P25}, {22, P23}, {23, P26}, {24, P29}, {25, P15}}, 21),
                     Step(2, {{26, P26}, {27, P23}, {28, P22}, {29, P29}, {30, P30}}, 27,
                          kRightUnaccented)},
        // -λt = -0.00025 × 500 as that product rounds in extended precision.
        .Results = {Result(0, "Pravděpodobnost bezporuchového provozu  = ",
                           [] { return Stored(std::exp(-0.125L + std::ldexp(1.0L, -67))); },
                           "%4.6f", " [1]"),
                    Result(1, "Hustota pravděpodobnosti poruch = ",
                           [] { return Stored(std::exp(-0.125L) * 0.00025L); }, "%4.6f",
                           " [1/hodin]"),
                    Result(2, "Střední doba bezporuchového provozu =", [] { return 4000.0; },
                           "%4.5f", "  [hodin]")},
        .ResultsHeadingLabel = kResultsHeading,
    };
}

using TTaskFactory = TExercise (*)();
constexpr std::array<TTaskFactory, kExerciseCount> kTasks = {Task1, Task2, Task3,
                                                              Task4, Task5, Task6};

}  // namespace

TExercise MakeExercise(int number) { return kTasks.at(static_cast<std::size_t>(number - 1))(); }

}  // namespace drill
