// Why a ticked choice is wrong, in steps: after a row's first failed check the explanation
// speaks of the ticked symbol alone, the same in every row, and gives nothing of the right
// answer away; from the second it adds the row's goal as a hint. Only the rows where the ticked
// symbol reads the given value truly too say so.
#include "engine/explanation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/figure_words.h"
#include "engine/tex/formula_speech.h"
#include "engine/glossary.h"
#include "exercises/exercises.h"

namespace drill {
namespace {

struct WrongCell {
    int task;
    std::size_t row;
    std::size_t cell;
};

void PrintTo(const WrongCell& c, std::ostream* os) {
    *os << "task " << c.task << " row " << c.row << " cell " << c.cell;
}

std::vector<WrongCell> EveryWrongCell() {
    std::vector<WrongCell> cases;
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TExercise ex = MakeExercise(task);
        for (std::size_t r = 0; r < ex.RowCount(); ++r)
            for (std::size_t c = 0; c < kCellsPerRow; ++c)
                if (c != ex.Row(r).Correct) cases.push_back({task, r, c});
    }
    return cases;
}

// The rows whose other symbol is a valid reading too, written out here rather than read from
// the tasks' data, so that a reading lost or added there shows.
struct SecondReadingRow {
    int task;
    const char* caption;
    const char* ticked;  // the symbol as written
};
const SecondReadingRow kSecondReadings[] = {
    {4, "96 %", "α"},
    {5, "0,8", "R"},
    {5, "500 hodin", "t"},
};

bool HasSecondReading(int task, const TChoiceRow& row, const TTerm& ticked) {
    return std::any_of(std::begin(kSecondReadings), std::end(kSecondReadings),
                       [&](const SecondReadingRow& s) {
                           return s.task == task && row.Caption == s.caption &&
                                  std::string(ticked.Written) == s.ticked;
                       });
}

// The boxes whose formula the task uses in another step: written out here, so that a formula
// lost or added in the data shows.
struct OtherStepBox {
    int task;
    int box;
};
const OtherStepBox kOtherStepBoxes[] = {
    {3, 17}, {3, 20},  // "1. krok": t = T_S of step 2, f(t) = λ·e^(−λt) solved in step 3
    {3, 21}, {3, 22},  // "2. krok": f(t) of step 3, T_S = 1/λ of step 1
    {5, 18},           // "1. krok": T_S = 1/λ of step 2
    {6, 18}, {6, 20},  // "1. krok": the formulas of steps 3 and 2
    {6, 22}, {6, 24},  // "2. krok": those of steps 3 and 1
    {6, 29},           // "3. krok": that of step 1
};

bool BelongsToOtherStep(int task, int box) {
    return std::any_of(std::begin(kOtherStepBoxes), std::end(kOtherStepBoxes),
                       [&](const OtherStepBox& o) { return o.task == task && o.box == box; });
}

// The explanation without the other-step sentence, if it has it.
std::string WithoutOtherStep(const std::string& text) {
    const std::size_t at = text.find(std::string(" ") + kOtherStep);
    if (at == std::string::npos) return text;
    return text.substr(0, at) + text.substr(at + 1 + std::string(kOtherStep).size());
}

// Where the second-reading sentence begins, as the program words it.
constexpr const char* kSecondReadingStart = " I značka ";
constexpr const char* kSecondReadingClaim = "by zadanou hodnotu popsala správně";

// The words every first explanation of its kind has, whatever was ticked.
constexpr const char* kFrameWords = "Zaškrtnutá značka je Zaškrtnutý vztah dává Dává";

// The text with punctuation and a formula's operators turned into blanks and a blank at each
// end, so that a symbol can be looked up as whole words: "t" must not match inside "čas", and
// "λ" does match in "ρ = λ/μ".
std::string Blanked(const std::string& text) {
    std::string words = " " + text + " ";
    for (const char* mark : {"·", "−"})
        for (std::size_t at; (at = words.find(mark)) != std::string::npos;)
            words.replace(at, std::string(mark).size(), " ");
    for (char& ch : words)
        if (std::string(",;.:()[]/=+^*").find(ch) != std::string::npos) ch = ' ';
    return words;
}

// `words` stand in `text` as whole words, punctuation aside.
bool HasWord(const std::string& text, const std::string& words) {
    return Blanked(text).find(Blanked(words)) != std::string::npos;
}

// A quantity's symbol is matched as whole words; a formula as it is written.
bool Names(const std::string& text, const std::string& symbol, TTermKind kind) {
    return kind == TTermKind::Quantity ? HasWord(text, symbol)
                                       : text.find(symbol) != std::string::npos;
}

std::set<std::string> WordsOf(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    for (char ch : Blanked(text) + " ") {
        if (ch != ' ') {
            word += ch;
        } else if (!word.empty()) {
            // One- and two-letter words ("a", "z", "do") say nothing of a meaning.
            if (word.size() > 2) words.insert(word);
            word.clear();
        }
    }
    return words;
}

// Every text of the ticked symbol's own entry, in both notations.
std::string OwnTexts(const TTerm& term) {
    std::string own;
    for (TNotation n : {TNotation::Written, TNotation::Spoken})
        own += term.MeaningIn(n) + " " + term.AppliesIn(n) + " " + term.UnitIn(n) + " ";
    return own + term.Written + " " + term.Spoken;
}

// The task with `cell` ticked in `row` and the right cell in every other row, checked `checks`
// times. A check counts only a changed answer, so between checks the next row's right box is
// unticked and ticked again in turn.
TExercise Checked(const WrongCell& c, int checks) {
    TExercise ex = MakeExercise(c.task);
    for (std::size_t r = 0; r < ex.RowCount(); ++r)
        ex.ClickCell(r, r == c.row ? c.cell : ex.Row(r).Correct);
    const std::size_t other = (c.row + 1) % ex.RowCount();
    for (int i = 0; i < checks; ++i) {
        if (i > 0) ex.ClickCell(other, ex.Row(other).Correct);
        ex.CheckSolution(TNumberFormat{});
    }
    return ex;
}

// The explanation without its second-reading sentence, if it has one.
std::string WithoutSecondReading(const std::string& text) {
    return text.substr(0, text.find(kSecondReadingStart));
}

class WrongCellTest : public ::testing::TestWithParam<WrongCell> {};

TEST_P(WrongCellTest, FirstCheckSpeaksOfTheTickedChoiceAlone) {
    const WrongCell& c = GetParam();
    const TExercise ex = Checked(c, 1);
    const TChoiceRow& row = ex.Row(c.row);
    ASSERT_EQ(row.Verdict, TVerdict::Wrong);
    const TTerm& ticked = Term(row.Cells[c.cell].Symbol);
    const TTerm& right = Term(row.Cells[row.Correct].Symbol);

    for (TNotation n : {TNotation::Written, TNotation::Spoken}) {
        const std::string text = ExplainWrongRow(row, n);
        const std::string choice = WithoutSecondReading(text);
        const std::string tickedSymbol = n == TNotation::Written ? ticked.Written : ticked.Spoken;
        EXPECT_TRUE(Names(choice, tickedSymbol, ticked.Kind)) << text;
        EXPECT_NE(choice.find(ticked.MeaningIn(n)), std::string::npos) << text;
        EXPECT_EQ(text.find(kHintLead), std::string::npos) << text;
        EXPECT_FALSE(HasWord(text, row.Goal)) << text;
        // The right symbol is the answer: not named anywhere, written or spoken, nor inside a
        // formula of the text (a definition such as "ρ = λ/μ", a second reading).
        for (const std::string rightSymbol : {right.Written, right.Spoken}) {
            EXPECT_FALSE(Names(text, rightSymbol, right.Kind)) << rightSymbol << " in: " << text;
        }
        // Not a word of the right symbol's meaning or of the goal, unless the ticked
        // symbol's own entry or the frame every explanation has uses it too.
        std::set<std::string> own = WordsOf(OwnTexts(ticked));
        own.merge(WordsOf(kFrameWords));
        const std::set<std::string> said = WordsOf(choice);
        for (const std::string& word : WordsOf(right.Meaning + std::string(" ") + row.Goal))
            if (!own.count(word)) {
                EXPECT_FALSE(said.count(word)) << "\"" << word << "\" in: " << text;
            }
    }
}

TEST_P(WrongCellTest, SecondCheckAddsTheGoalAndTheThirdNothingMore) {
    const WrongCell& c = GetParam();
    const TExercise once = Checked(c, 1);
    const TExercise twice = Checked(c, 2);
    const TExercise thrice = Checked(c, 3);
    const TChoiceRow& row = twice.Row(c.row);
    for (TNotation n : {TNotation::Written, TNotation::Spoken}) {
        const std::string first = ExplainWrongRow(once.Row(c.row), n);
        const std::string second = ExplainWrongRow(row, n);
        const std::string lead =
            row.Kind == TRowKind::Value ? "zadaná hodnota je " : "v tomto kroku se hledá ";
        EXPECT_EQ(second, first + " " + kHintLead + lead + row.Goal + ".");
        EXPECT_EQ(ExplainWrongRow(thrice.Row(c.row), n), second);
    }
}

// A shuffle may move symbols between boxes after a check; the explanation stays with what was
// ticked, and so does it when the learner changes the boxes before the next check.
TEST_P(WrongCellTest, FollowsTheTickedSymbolNotItsBox) {
    const WrongCell& c = GetParam();
    TExercise ex = Checked(c, 1);
    TChoiceRow& row = ex.Row(c.row);
    const std::string before = ExplainWrongRow(row);
    row.Arrange({1, 2, 3, 4, 0});
    ex.ClickCell(c.row, (c.cell + 2) % kCellsPerRow);
    EXPECT_EQ(ExplainWrongRow(row), before);
}

INSTANTIATE_TEST_SUITE_P(AllTasks, WrongCellTest, ::testing::ValuesIn(EveryWrongCell()),
                         [](const auto& p) {
                             return "Task" + std::to_string(p.param.task) + "Row" +
                                    std::to_string(p.param.row) + "Cell" +
                                    std::to_string(p.param.cell);
                         });

// The first explanation cannot point at the answer if it is one sentence per ticked symbol,
// whatever the row: compared across every row of every task. A row with a valid second
// reading adds exactly its one sentence, and no other row has one.
TEST(ExplanationTest, FirstStepDependsOnTheTickedSymbolAlone) {
    for (TNotation n : {TNotation::Written, TNotation::Spoken}) {
        std::map<std::string, std::set<std::string>> plain;  // rows without a second reading
        std::vector<std::pair<std::string, std::string>> withSecondReading;
        for (const WrongCell& c : EveryWrongCell()) {
            const TExercise ex = Checked(c, 1);
            const TChoiceRow& row = ex.Row(c.row);
            const TTerm& ticked = Term(row.Cells[c.cell].Symbol);
            const std::string text = WithoutOtherStep(ExplainWrongRow(row, n));
            const bool claims = text.find(kSecondReadingClaim) != std::string::npos;
            if (HasSecondReading(c.task, row, ticked)) {
                EXPECT_TRUE(claims) << text;
                withSecondReading.emplace_back(ticked.Tex, text);
            } else {
                EXPECT_FALSE(claims) << "task " << c.task << " " << row.Caption << ": " << text;
                plain[ticked.Tex].insert(text);
            }
        }
        for (const auto& [key, texts] : plain)
            EXPECT_EQ(texts.size(), 1u) << ::testing::PrintToString(texts);
        EXPECT_EQ(withSecondReading.size(), std::size(kSecondReadings));
        for (const auto& [key, text] : withSecondReading) {
            ASSERT_EQ(plain[key].size(), 1u) << text;
            const std::string& common = *plain[key].begin();
            EXPECT_EQ(text.substr(0, common.size() + 1), common + " ") << text;
            // One sentence more, ending the text.
            const std::string added = text.substr(common.size());
            EXPECT_TRUE(added.starts_with(kSecondReadingStart)) << added;
            EXPECT_EQ(added.find(". "), std::string::npos) << added;
            EXPECT_TRUE(added.ends_with(".")) << added;
        }
    }
}

// A formula the task uses in another step is still wrong here; its explanation says it
// belongs elsewhere, without saying where, and keeps saying so with the
// hint. No other row of any task says it.
TEST_P(WrongCellTest, OtherStepIsSaidExactlyWhereItHolds) {
    const WrongCell& c = GetParam();
    const int box = MakeExercise(c.task).Row(c.row).Cells[c.cell].Box;
    const bool expected = BelongsToOtherStep(c.task, box);
    for (int checks : {1, 2})
        for (TNotation n : {TNotation::Written, TNotation::Spoken}) {
            const std::string text = ExplainWrongRow(Checked(c, checks).Row(c.row), n);
            const std::size_t at = text.find(kOtherStep);
            EXPECT_EQ(at != std::string::npos, expected) << "box " << box << ": " << text;
            if (at == std::string::npos) continue;
            const std::string choice = text.substr(0, at);
            EXPECT_EQ(choice, ExplainWrongRow(Checked(c, 1).Row(c.row), n).substr(0, at));
            // No step is named: neither "2. krok" nor "druhému kroku".
            for (const char* step : {". krok", "prvn", "druh", "třet"})
                EXPECT_EQ(text.find(step), std::string::npos) << text;
        }
}

// The texts a proofreader reads, at both steps, pinned once.
TEST(ExplanationTest, ReadsAsWritten) {
    TExercise two = MakeExercise(2);
    two.ClickCell(0, 0);  // λ beside "1000 hodin"
    two.ClickCell(5, 1);  // λ = −(1/t) · ln(1 − F(t)) in "1. krok"
    two.CheckSolution(TNumberFormat{});
    EXPECT_EQ(ExplainWrongRow(two.Row(0)), "Zaškrtnutá značka λ [1/h] je intenzita poruch.");
    EXPECT_EQ(ExplainWrongRow(two.Row(0), TNotation::Spoken),
              "Zaškrtnutá značka lambda je intenzita poruch. Jednotkou je jedna za hodinu.");
    EXPECT_EQ(ExplainWrongRow(two.Row(5)),
              "Zaškrtnutý vztah λ = −(1/t) · ln(1 − F(t)) dává intenzitu poruch z pravděpodobnosti "
              "poruchy F(t) do času t. Platí při exponenciálním zákonu rozdělení doby do poruchy.");
    EXPECT_EQ(
        ExplainWrongRow(two.Row(5), TNotation::Spoken),
        "Zaškrtnutý vztah: lambda se rovná minus jedna lomeno t krát přirozený logaritmus výrazu "
        "jedna minus F od t. Dává intenzitu poruch z pravděpodobnosti poruchy F od t do času "
        "t. Platí při exponenciálním zákonu rozdělení doby do poruchy.");
    two.ClickCell(1, 0);  // a change elsewhere, so that the next check counts
    two.CheckSolution(TNumberFormat{});
    EXPECT_EQ(ExplainWrongRow(two.Row(0)),
              "Zaškrtnutá značka λ [1/h] je intenzita poruch. Nápověda: zadaná hodnota je čas.");
    EXPECT_EQ(ExplainWrongRow(two.Row(5)),
              "Zaškrtnutý vztah λ = −(1/t) · ln(1 − F(t)) dává intenzitu poruch z pravděpodobnosti "
              "poruchy F(t) do času t. Platí při exponenciálním zákonu rozdělení doby do poruchy. "
              "Nápověda: v tomto kroku se hledá intenzita poruch celé jednotky složené ze dvou "
              "skupin obvodů.");

    TExercise six = MakeExercise(6);
    six.ClickCell(4, 3);  // R(t) = e^(−λt), the formula of "1. krok", in "3. krok"
    six.CheckSolution(TNumberFormat{});
    const std::string sixText = ExplainWrongRow(six.Row(4));
    EXPECT_TRUE(sixText.ends_with(". Tento vztah se v příkladu použije, ale v jiném kroku."))
        << sixText;

    TExercise four = MakeExercise(4);
    four.ClickCell(1, 0);  // α beside "96 %"
    four.CheckSolution(TNumberFormat{});
    EXPECT_EQ(ExplainWrongRow(four.Row(1)),
              "Zaškrtnutá značka α [1] je pravděpodobnost, se kterou objekt vydrží zaručenou dobu "
              "bez poruchy. I značka α by zadanou hodnotu popsala správně (hledaná doba je "
              "zaručená doba T_α pro α = 0,96); postup tohoto příkladu ale počítá s jinou "
              "značkou.");
    EXPECT_EQ(ExplainWrongRow(four.Row(1), TNotation::Spoken),
              "Zaškrtnutá značka alfa je pravděpodobnost, se kterou objekt vydrží zaručenou dobu "
              "bez poruchy. Je to bezrozměrná veličina. I značka alfa by zadanou hodnotu popsala "
              "správně (hledaná doba je zaručená doba T alfa pro alfa rovné nula celá devadesát "
              "šest); postup tohoto příkladu ale počítá s jinou značkou.");

    TExercise five = MakeExercise(5);
    five.ClickCell(0, 1);  // t beside "500 hodin"
    five.CheckSolution(TNumberFormat{});
    EXPECT_EQ(ExplainWrongRow(five.Row(0), TNotation::Spoken),
              "Zaškrtnutá značka t je čas. Udává se v hodinách. I značka t by zadanou hodnotu "
              "popsala správně (R od t je nula celá osm v čase t rovném pět set hodin); postup "
              "tohoto příkladu ale počítá s jinou značkou.");
}

// Right for a while does not start a row over; a new opening does.
TEST(ExplanationTest, StepsCountFailuresOfTheOpening) {
    TExercise ex = MakeExercise(2);
    ex.ClickCell(0, 0);
    ex.CheckSolution(TNumberFormat{});
    ex.ClickCell(0, 1);  // t, right
    ex.CheckSolution(TNumberFormat{});
    EXPECT_EQ(ExplainWrongRow(ex.Row(0)), "");
    ex.ClickCell(0, 0);
    ex.CheckSolution(TNumberFormat{});
    EXPECT_NE(ExplainWrongRow(ex.Row(0)).find(kHintLead), std::string::npos);
    // Other rows keep their own counts: every other row has failed three times, nothing ticked.
    EXPECT_EQ(ex.Row(1).Failures, 3);
    EXPECT_EQ(ex.Row(0).Failures, 2);

    ex.ResetExercise();
    ex.ClickCell(0, 0);
    ex.CheckSolution(TNumberFormat{});
    EXPECT_EQ(ExplainWrongRow(ex.Row(0)), "Zaškrtnutá značka λ [1/h] je intenzita poruch.");
}

TEST(ExplanationTest, EmptyRowSaysSoThenHintsAndResetForgets) {
    TExercise ex = MakeExercise(4);
    ex.CheckSolution(TNumberFormat{});
    for (std::size_t r = 0; r < ex.RowCount(); ++r)
        EXPECT_EQ(ExplainWrongRow(ex.Row(r)), "Není zaškrtnuta žádná možnost.");
    ex.ClickCell(ex.RowCount() - 1, 0);  // a change elsewhere, so that the next check counts
    ex.CheckSolution(TNumberFormat{});
    EXPECT_EQ(ExplainWrongRow(ex.Row(0)),
              "Není zaškrtnuta žádná možnost. Nápověda: zadaná hodnota je střední doba "
              "bezporuchového provozu.");
    ex.ResetExercise();
    for (std::size_t r = 0; r < ex.RowCount(); ++r) EXPECT_EQ(ExplainWrongRow(ex.Row(r)), "");
}

// What a screen reader is given is words: none of the written notation it would spell out.
struct SpokenSource {
    const char* name;
    std::vector<std::string> (*texts)();
};

std::vector<std::string> SpokenExplanations() {
    std::vector<std::string> texts;
    for (const WrongCell& c : EveryWrongCell())
        for (int checks : {1, 2}) {
            const TExercise ex = Checked(c, checks);
            texts.push_back(ExplainWrongRow(ex.Row(c.row), TNotation::Spoken));
        }
    return texts;
}

std::vector<std::string> SpokenGlossary() {
    std::vector<std::string> texts;
    for (const TTerm& term : Glossary())
        texts.push_back(term.Spoken + (" " + term.MeaningIn(TNotation::Spoken)) + " " +
                        term.AppliesIn(TNotation::Spoken) + " " + term.UnitIn(TNotation::Spoken));
    return texts;
}

std::vector<std::string> SpokenWorkedSteps() {
    std::vector<std::string> texts;
    for (int task = 1; task <= kExerciseCount; ++task)
        for (const TChoiceRow& row : MakeExercise(task).StepRows)
            texts.push_back(SpeakTex(row.Worked.Tex).value_or("\\"));
    return texts;
}

// What a screen reader says for every box: the row's caption and the symbol beside it.
std::vector<std::string> SpokenBoxNames() {
    std::vector<std::string> texts;
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TExercise ex = MakeExercise(task);
        for (std::size_t r = 0; r < ex.RowCount(); ++r)
            for (std::size_t c = 0; c < kCellsPerRow; ++c)
                texts.push_back(SpokenBoxName(ex.Row(r), c));
    }
    return texts;
}

std::vector<std::string> SpokenGraphNames() {
    std::vector<std::string> texts;
    for (int task = 1; task <= kExerciseCount; ++task)
        for (const TGraph& graph : MakeExercise(task).Figures.Graphs)
            texts.push_back(GraphName(graph));
    return texts;
}

std::vector<std::string> SpokenFigureDescriptions() {
    std::vector<std::string> texts;
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TFigures figures = MakeExercise(task).Figures;
        if (figures.Diagram) texts.push_back(BlockDiagramDescription(*figures.Diagram, {}));
        for (const TGraph& graph : figures.Graphs) texts.push_back(GraphDescription(graph, {}));
    }
    return texts;
}

class SpokenTextTest : public ::testing::TestWithParam<SpokenSource> {};

TEST_P(SpokenTextTest, HoldsNoWrittenNotation) {
    const std::vector<std::string> texts = GetParam().texts();
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) {
        for (const char* mark : {"_", "^", "[", "]", "(t)", "λ", "α", "μ", "ρ", "⁻"})
            EXPECT_EQ(text.find(mark), std::string::npos) << mark << " in: " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Spoken, SpokenTextTest,
                         ::testing::Values(SpokenSource{"Explanations", SpokenExplanations},
                                           SpokenSource{"Glossary", SpokenGlossary},
                                           SpokenSource{"WorkedSteps", SpokenWorkedSteps},
                                           SpokenSource{"BoxNames", SpokenBoxNames},
                                           SpokenSource{"GraphNames", SpokenGraphNames},
                                           SpokenSource{"FigureDescriptions",
                                                        SpokenFigureDescriptions}),
                         [](const auto& p) { return std::string(p.param.name); });

// The glossary and the tasks agree both ways: every symbol of a row has its entry with the
// texts an explanation needs, and every entry stands in some row.
TEST(GlossaryTest, CoversExactlyTheSymbolsOfTheRows) {
    std::set<std::string> used;
    for (int task = 1; task <= kExerciseCount; ++task) {
        const TExercise ex = MakeExercise(task);
        for (std::size_t r = 0; r < ex.RowCount(); ++r) {
            const TChoiceRow& row = ex.Row(r);
            EXPECT_FALSE(row.Goal.empty()) << "task " << task << " row " << r;
            for (const TChoiceCell& cell : row.Cells) {
                const TTerm* term = FindTerm(cell.Symbol.Tex);
                ASSERT_NE(term, nullptr) << "task " << task << " box " << cell.Box;
                const TTermKind expected =
                    row.Kind == TRowKind::Value ? TTermKind::Quantity : TTermKind::Formula;
                EXPECT_EQ(term->Kind, expected) << term->Written;
                used.insert(term->Tex);
            }
        }
    }
    for (const TTerm& term : Glossary()) {
        EXPECT_TRUE(used.count(term.Tex)) << term.Written << " stands in no row";
        EXPECT_STRNE(term.Written, "");
        EXPECT_STRNE(term.Spoken, "");
        EXPECT_STRNE(term.Meaning, "");
        EXPECT_EQ(*term.Applies != '\0', term.Kind == TTermKind::Formula) << term.Written;
        EXPECT_EQ(*term.Unit != '\0' && term.Kind == TTermKind::Formula, false) << term.Written;
        // Every written unit has its words.
        EXPECT_EQ(*term.Unit != '\0', !term.UnitIn(TNotation::Spoken).empty()) << term.Written;
    }
    EXPECT_EQ(used.size(), Glossary().size());
}

}  // namespace
}  // namespace drill
