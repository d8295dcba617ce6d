// The figures of the worked solution: each graph's marked point lies on its curve and inside
// its range, the block diagrams agree with the tasks' numbers, and every figure is written and
// spoken with the numbers as the results write them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/figure_words.h"
#include "engine/numbers/format_result.h"
#include "exercises/exercises.h"

namespace drill {
namespace {

// A marked point sits at least this far (share of the axis) from the end of its axis, so that
// it and its label read clearly, and not nearer the start either.
constexpr double kMargin = 0.08;

// As a Czech desktop writes numbers.
const TNumberFormat kComma{","};

std::string ValueText(const TResultLine& line, const TNumberFormat& format) {
    std::string text = FormatResult(line.Compute(), line.Pattern, "", format);
    return text.erase(0, text.find_first_not_of(' '));
}

TEST(FiguresTest, EveryTaskHasTheFiguresItsWorkedSolutionShows) {
    const std::array<std::pair<bool, std::size_t>, kExerciseCount> expected{
        {{true, 0}, {true, 1}, {false, 1}, {false, 1}, {false, 1}, {false, 2}}};
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TFigures figures = MakeExercise(task).Figures;
        const auto [diagram, graphs] = expected[static_cast<std::size_t>(task - 1)];
        EXPECT_EQ(figures.Diagram.has_value(), diagram) << "task " << task;
        EXPECT_EQ(figures.Graphs.size(), graphs) << "task " << task;
    }
}

// The curve's value at the marked time, written by the pattern of the marked value, is the
// marked value's text: the point lies on the curve as far as the results can tell.
TEST(FiguresTest, MarkedPointLiesOnItsCurve) {
    for (int task = 1; task <= kExerciseCount; ++task) {
        for (const TGraph& graph : MakeExercise(task).Figures.Graphs) {
            const TFigureNumber& value = graph.Value.Number;
            const TFigureNumber onCurve{CurveValue(graph, graph.Time.Number.Value), value.Pattern};
            EXPECT_EQ(NumberText(onCurve, kComma).Written, NumberText(value, kComma).Written)
                << "task " << task << " " << GraphName(graph);
        }
    }
}

// What each point's label says, under Czech settings; a value that is a result reads as the
// result does.
TEST(FiguresTest, PointLabelsReadAsTheResults) {
    const std::vector<std::pair<int, std::vector<std::string>>> labels{
        {2, {"(1000 h; 0,9608)"}},
        {3, {"(T_S; 0,0001818)"}},
        {4, {"(t = 10\u00A0205,50 h; R = 0,96)"}},
        {5, {"(T_α = 500 h; α = 0,8)"}},
        {6, {"(500 h; 0,882497)", "(500 h; 0,000221)"}},
    };
    for (const auto& [task, expected] : labels) {
        const TExercise exercise = MakeExercise(task);
        std::vector<std::string> actual;
        for (const TGraph& graph : exercise.Figures.Graphs)
            actual.push_back(PointLabel(graph, kComma));
        EXPECT_EQ(actual, expected) << "task " << task;
    }
    EXPECT_EQ(ValueText(MakeExercise(6).Results[1], kComma), "0,000221");
}

TEST(FiguresTest, RangeHoldsEveryMarkedPointWithAMargin) {
    for (int task = 1; task <= kExerciseCount; ++task) {
        for (const TGraph& graph : MakeExercise(task).Figures.Graphs) {
            const std::string name = "task " + std::to_string(task) + " " + GraphName(graph);
            const double time = graph.Time.Number.Value / graph.End;
            EXPECT_GT(time, kMargin) << name;
            EXPECT_LT(time, 1 - kMargin) << name;
            const double start = ValueAxisStart(graph);
            const double value = (CurveValue(graph, graph.Time.Number.Value) - start) /
                                 (ValueAxisEnd(graph) - start);
            // A probability's axis ends at 1, which a high value may come near but not pass.
            EXPECT_LT(value, 1) << name;
            EXPECT_GT(value, kMargin) << name;
            // Every tick lies on the axis, the last one near its end.
            const std::vector<double> ticks = AxisTicks(0, graph.End);
            EXPECT_LE(ticks.back(), graph.End) << name;
            EXPECT_GT(ticks.back(), graph.End / 2) << name;
            for (const TFigureQuantity& mark : graph.TimeMarks) {
                if (BeyondRange(graph, mark)) continue;
                EXPECT_LT(mark.Number.Value / graph.End, 1 - kMargin) << name;
            }
        }
    }
}

// Task 4's mean time of 250 000 hours would squeeze its point to the axis: it is said to lie
// beyond the range instead, which the other tasks' marks never are.
TEST(FiguresTest, OnlyTask4SaysItsMeanTimeLiesBeyondTheRange) {
    for (int task = 1; task <= kExerciseCount; ++task)
        for (const TGraph& graph : MakeExercise(task).Figures.Graphs)
            for (const TFigureQuantity& mark : graph.TimeMarks)
                EXPECT_EQ(BeyondRange(graph, mark), task == 4) << "task " << task;
    const TGraph four = MakeExercise(4).Figures.Graphs.at(0);
    EXPECT_EQ(TimeMarkLabel(four, four.TimeMarks.at(0), kComma),
              "T_S = 250\u00A0000 h leží mimo graf →");
}

// The curves of tasks 2 and 4 fall from 1 to 0,95 over their time axes: on an axis from 0 they
// would be a flat line at its top, so their value axis is cut and starts at 0,9. The curve
// still falls over at least a third of the axis's height; the other curves keep an axis from 0.
TEST(FiguresTest, OnlyNearlyFlatCurvesHaveACutValueAxis) {
    for (int task = 1; task <= kExerciseCount; ++task)
        for (const TGraph& graph : MakeExercise(task).Figures.Graphs) {
            const double start = ValueAxisStart(graph);
            EXPECT_EQ(start, task == 2 || task == 4 ? 0.9 : 0.0) << "task " << task;
            const double fall = (CurveValue(graph, 0) - CurveValue(graph, graph.End)) /
                                (ValueAxisEnd(graph) - start);
            EXPECT_GT(fall, 1.0 / 3) << "task " << task;
        }
    std::vector<std::string> ticks;
    for (const double tick : AxisTicks(0.9, 1)) ticks.push_back(TickText(tick, 0.9, 1, kComma));
    EXPECT_EQ(ticks, (std::vector<std::string>{"0,90", "0,92", "0,94", "0,96", "0,98", "1,00"}));
}

// Where a time is a result, a figure writes it to a precision the axis can show.
TEST(FiguresTest, MeanTimeMarksAreWrittenAtAReadablePrecision) {
    const std::vector<std::pair<int, std::string>> marks{{5, "T_S = 2240,71 h"},
                                                         {6, "T_S = 4000 h"}};
    for (const auto& [task, expected] : marks)
        for (const TGraph& graph : MakeExercise(task).Figures.Graphs)
            EXPECT_EQ(TimeMarkLabel(graph, graph.TimeMarks.at(0), kComma), expected)
                << "task " << task;
}

TEST(FiguresTest, Task1DiagramHasTenElementsOfTheResultsReliability) {
    const TExercise one = MakeExercise(1);
    const TBlockDiagram& diagram = *one.Figures.Diagram;
    ASSERT_EQ(diagram.Groups.size(), 1u);
    const TBlockGroup& elements = diagram.Groups[0];
    EXPECT_EQ(elements.Count, 10);
    EXPECT_TRUE(elements.EachDrawn);
    EXPECT_EQ(ChainCountText(elements), "N = 10");
    EXPECT_EQ(QuantityText(elements.Known, kComma).Written,
              "R_0 = " + ValueText(one.Results[0], kComma));
    // R_S = R_0^N: the elements in series give the system's reliability.
    ASSERT_EQ(diagram.System.size(), 1u);
    const TFigureNumber& system = diagram.System[0].Number;
    EXPECT_EQ(NumberText({std::pow(elements.Known.Number.Value, elements.Count), system.Pattern},
                         kComma)
                  .Written,
              NumberText(system, kComma).Written);
    EXPECT_EQ(QuantityText(diagram.System[0], kComma).Written, "R_S = 0,9");
}

TEST(FiguresTest, Task2DiagramAddsTheGroupsRatesToTheSystemsResult) {
    const TExercise two = MakeExercise(2);
    const TBlockDiagram& diagram = *two.Figures.Diagram;
    ASSERT_EQ(diagram.Groups.size(), 2u);
    std::vector<std::string> blocks;
    double rate = 0;
    for (const TBlockGroup& group : diagram.Groups) {
        EXPECT_FALSE(group.EachDrawn);
        blocks.push_back(GroupBlockText(group) + ", " +
                         QuantityText(group.Known, kComma).Written);
        rate += group.Count * group.Known.Number.Value;
    }
    EXPECT_EQ(blocks, (std::vector<std::string>{"30 × TS1, λ_1 = 10⁻⁶ 1/h",
                                                "100 × TS2, λ_2 = 10⁻⁷ 1/h"}));
    ASSERT_EQ(diagram.System.size(), 2u);
    EXPECT_DOUBLE_EQ(diagram.System[0].Number.Value, rate);
    EXPECT_EQ(QuantityText(diagram.System[0], kComma).Written, "λ_S = 4 · 10⁻⁵ 1/h");
    EXPECT_EQ(QuantityText(diagram.System[1], kComma).Written, "R_S(1000 h) = 0,9608");
    // The system's rate over its 1000 hours gives the task's result.
    const TResultLine& result = two.Results[0];
    EXPECT_EQ(FormatResult(std::exp(-rate * 1000), result.Pattern, result.Unit, kComma),
              ResultText(result, kComma));
    // The graph is of the same system.
    EXPECT_DOUBLE_EQ(two.Figures.Graphs.at(0).Rate, rate);
}

// What a screen reader says of each figure: the point's numbers as written, and no notation.
class FigureDescriptionTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FigureDescriptionTest, StatesTheNumbersWithoutNotation) {
    const TNumberFormat format{GetParam()};
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TFigures figures = MakeExercise(task).Figures;
        std::vector<std::pair<std::string, std::vector<std::string>>> spoken;
        for (const TGraph& graph : figures.Graphs) {
            std::vector<std::string> numbers{NumberText(graph.Value.Number, format).Written};
            if (graph.Time.NumberWritten)
                numbers.push_back(
                    NumberText({graph.Time.Number.Value, graph.Time.Number.Pattern}, format)
                        .Written);
            spoken.emplace_back(GraphName(graph), std::vector<std::string>{});
            spoken.emplace_back(GraphDescription(graph, format), numbers);
        }
        if (figures.Diagram) {
            std::vector<std::string> numbers;
            for (const TFigureQuantity& quantity : figures.Diagram->System)
                if (quantity.Number.Form == TNumberForm::Fixed)
                    numbers.push_back(NumberText(quantity.Number, format).Written);
            spoken.emplace_back(BlockDiagramDescription(*figures.Diagram, format), numbers);
        }
        for (const auto& [text, numbers] : spoken) {
            EXPECT_EQ(text.find_first_of("_^[]"), std::string::npos) << text;
            for (const std::string& number : numbers)
                EXPECT_NE(text.find(number), std::string::npos) << number << " in " << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, FigureDescriptionTest, ::testing::Values(",", "."),
                         [](const auto& p) {
                             return std::string(p.param) == "," ? "Comma" : "Point";
                         });

TEST(FiguresTest, DescriptionsReadTheFiguresInWords) {
    EXPECT_EQ(BlockDiagramDescription(*MakeExercise(2).Figures.Diagram, kComma),
              "Sériový systém od vstupu k výstupu: 30 obvodů typu TS1, u každého lambda 1 rovno "
              "10 na minus šestou za hodinu; za nimi 100 obvodů typu TS2, u každého lambda 2 "
              "rovno 10 na minus sedmou za hodinu. Celý systém: lambda S rovno 4 krát 10 na "
              "minus pátou za hodinu, R s v čase 1000 hodin rovno 0,9608.");
    const TGraph five = MakeExercise(5).Figures.Graphs.at(0);
    EXPECT_EQ(GraphName(five), "Graf spolehlivosti R od t");
    EXPECT_EQ(GraphDescription(five, kComma),
              "Křivka podle vztahu R od t se rovná e na minus lambda t, pro čas od 0 do 3000 "
              "hodin. Vyznačený bod: čas T alfa rovno 500 hodin, alfa rovno 0,8. Na časové ose je "
              "vyznačeno T s rovno 2240,71 hodiny.");
    const TGraph two = MakeExercise(2).Figures.Graphs.at(0);
    EXPECT_EQ(GraphName(two), "Graf spolehlivosti systému R s od t");
    EXPECT_EQ(GraphName(MakeExercise(3).Figures.Graphs.at(0)),
              "Graf hustoty pravděpodobnosti poruch f od t");
    const TGraph four = MakeExercise(4).Figures.Graphs.at(0);
    EXPECT_EQ(GraphDescription(four, kComma),
              "Křivka podle vztahu R od t se rovná e na minus lambda t, pro čas od 0 do "
              "12\u00A0000 hodin. Osa hodnot je zkrácená, začíná na 0,90. Vyznačený bod: čas t "
              "rovno 10\u00A0205,50 hodiny, R rovno 0,96. Za koncem časové osy, mimo graf, leží "
              "T s rovno 250\u00A0000 hodin.");
    // The axis names the quantity without the glossary's parenthesis.
    EXPECT_EQ(four.ValueTitle, "pravděpodobnost bezporuchového provozu R [1]");
}

TEST(FiguresTest, TicksAreRoundNumbersWrittenWithTheSeparator) {
    struct TCase {
        double End;
        std::vector<std::string> Ticks;
    };
    const std::vector<TCase> cases{
        {1, {"0", "0,2", "0,4", "0,6", "0,8", "1,0"}},
        {0.0005, {"0", "0,0001", "0,0002", "0,0003", "0,0004", "0,0005"}},
        {1200, {"0", "250", "500", "750", "1000"}},
        {15000, {"0", "5000", "10\u00A0000", "15\u00A0000"}},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> ticks;
        for (const double tick : AxisTicks(0, c.End))
            ticks.push_back(TickText(tick, 0, c.End, kComma));
        EXPECT_EQ(ticks, c.Ticks) << c.End;
    }
}

}  // namespace
}  // namespace drill
