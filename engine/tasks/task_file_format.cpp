/*
 * Turns the text of one TOML task file into a TTaskFile, or into a TTaskFileError that points at a
 * line and column. ReadTaskFile guards the raw text, parses it as TOML and passes the root table
 * to TaskOf, which hands the tables below it to a reader for their kind. Those readers wrap a
 * table in a TTable, which refuses unknown keys, and then pull out typed values together with
 * their places. A problem at any depth is thrown as a TFault and caught once in ReadTaskFile, so
 * the first fault ends the reading. Names and step numbers that refer to other parts of the task
 * are kept as written, not looked up here.
 */
#include "engine/tasks/task_file_format.h"

#include "engine/tasks/task_text_guard.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/tex/tex_parser.h"

namespace drill {

namespace {

// A fault found while reading, thrown to the top of ReadTaskFile and returned from there.
struct TFault {
    TSourcePlace Place;
    std::string What;
    // For TeX that does not parse: the characters of its text before the fault, to place it
    // on the very character where the text stands on one line.
    std::optional<std::size_t> TexCharacters = std::nullopt;
};

// A key as the message names it: „right“.
std::string Key(std::string_view key) { return "„" + std::string(key) + "“"; }

TSourcePlace PlaceOf(const toml::source_region& region) {
    return {static_cast<int>(region.begin.line), static_cast<int>(region.begin.column)};
}

TSourcePlace PlaceOf(const toml::node& node) { return PlaceOf(node.source()); }

// One table of the file, read key by key; a key it does not know is a fault, so that a
// misspelt key is not silently left out.
class TTable {
public:
    // Lets callers write the keys in braces. The views are needed only while the constructor runs,
    // as the key list is not stored.
    TTable(const toml::table& table, std::initializer_list<std::string_view> keys)
        : TTable(table, std::vector<std::string_view>(keys)) {}
    // The whole check happens on construction, before any value is read, so a misspelt optional
    // key is reported even though its absence alone would be accepted. A toml++ table iterates in
    // key order, so of two unknown keys the alphabetically first is reported.
    TTable(const toml::table& table, const std::vector<std::string_view>& keys) : Table(table) {
        for (const auto& [key, node] : table) {
            if (std::find(keys.begin(), keys.end(), key.str()) != keys.end()) continue;
            std::string known;
            for (const std::string_view allowed : keys)
                known += (known.empty() ? "" : ", ") + std::string(allowed);
            // The place is that of the key's value, since `node` is the value and not the key.
            throw TFault{PlaceOf(node),
                         "neznámý klíč " + Key(key.str()) + " – zde se píše: " + known};
        }
    }

    const toml::node* Find(std::string_view key) const { return Table.get(key); }

    // A missing key has no node of its own, so the fault points at the table that lacks it.
    const toml::node& Get(std::string_view key) const {
        if (const toml::node* node = Find(key)) return *node;
        throw TFault{PlaceOf(Table), "chybí klíč " + Key(key)};
    }

    TPlacedText Text(std::string_view key) const { return TextOf(Get(key), key); }

    // Only a missing key gives nullopt; a key that is there with something other than a string is
    // still a fault.
    std::optional<TPlacedText> OptionalText(std::string_view key) const {
        if (const toml::node* node = Find(key)) return TextOf(*node, key);
        return std::nullopt;
    }

    TPlaced<int> Integer(std::string_view key) const {
        const toml::node& node = Get(key);
        // Both tests are needed: value<int>() may convert a float such as 2.0 without loss, which
        // is_integer refuses, and it comes back empty for an integer outside the range of int.
        const auto value = node.value<int>();
        if (!node.is_integer() || !value)
            throw TFault{PlaceOf(node), Key(key) + " má být celé číslo"};
        return {*value, PlaceOf(node)};
    }

    // A missing key reads as false. A caller whose default is true must test Find first, as
    // FigureQuantityOf does for `written` and `reached`.
    bool Flag(std::string_view key) const {
        const toml::node* node = Find(key);
        if (!node) return false;
        if (!node->is_boolean())
            throw TFault{PlaceOf(*node), Key(key) + " má být true, nebo false"};
        return node->as_boolean()->get();
    }

    // The tables of an array of tables ([[key]]); none where the key is missing.
    std::vector<const toml::table*> Tables(std::string_view key) const {
        std::vector<const toml::table*> tables;
        const toml::node* node = Find(key);
        if (!node) return tables;
        const toml::array* array = node->as_array();
        if (!array)
            throw TFault{PlaceOf(*node),
                         Key(key) + " má být seznam tabulek [[" + std::string(key) + "]]"};
        // Each element is tested on its own, because a TOML array may mix kinds. An inline array
        // of tables passes as well as the [[key]] form, and an empty array gives no tables.
        for (const toml::node& element : *array) {
            if (!element.is_table())
                throw TFault{PlaceOf(element), Key(key) + " obsahuje něco, co není tabulka"};
            // These pointers reach into the parsed document, which ReadTaskFile keeps alive until
            // TaskOf has returned.
            tables.push_back(element.as_table());
        }
        return tables;
    }

    // Null means only that the key is missing; a value of another kind throws. TableAt builds on
    // this for tables that must be there.
    const toml::table* SubTable(std::string_view key) const {
        const toml::node* node = Find(key);
        if (node && !node->is_table()) throw TFault{PlaceOf(*node), Key(key) + " má být tabulka"};
        return node ? node->as_table() : nullptr;
    }

    TSourcePlace Place() const { return PlaceOf(Table); }

private:
    static TPlacedText TextOf(const toml::node& node, std::string_view key) {
        if (!node.is_string())
            throw TFault{PlaceOf(node), Key(key) + " má být text v uvozovkách nebo apostrofech"};
        return {node.as_string()->get(), PlaceOf(node)};
    }

    // Held by reference, so the toml::table must outlive this wrapper.
    const toml::table& Table;
};

// A long long holds every decimal number of 18 digits: a given number has at most so many
// decimals, and no more digits in all than fit.
constexpr int kMostDigits = 18;

// "0,80", "0.80" or 10: a number kept exact in decimal, its trailing zeros dropped as the
// C++ tasks' numbers drop them.
TGivenNumber NumberOf(const toml::node& node) {
    // is_integer keeps out floats that value<long long>() would convert. A float such as 0.95
    // matches neither this test nor the string test below, so it is refused and never passes
    // through binary rounding.
    if (const auto whole = node.value<long long>(); whole && node.is_integer())
        return Given(*whole);
    if (!node.is_string())
        throw TFault{PlaceOf(node),
                     "číslo se píše jako text (např. \"0,95\") nebo jako celé číslo"};
    const std::string& text = node.as_string()->get();
    // The digits gather in `units` as if there were no decimal point, and `decimals` counts those
    // after it: "0,95" takes units through 0, 9 and 95 with decimals ending at 2. No sign is
    // accepted, so a number written as text is never negative.
    long long units = 0;
    int decimals = 0;
    bool point = false, digits = false;
    for (const char c : text) {
        if ((c == ',' || c == '.') && !point) {
            point = true;
        } else if (std::isdigit(static_cast<unsigned char>(c)) && units < 100'000'000'000LL) {
            // The condition above lets a digit in only while units is below 100 000 000 000, so
            // the result stays under 10^12 and cannot overflow. Leading zeros leave units at 0 and
            // do not use up that room.
            units = units * 10 + (c - '0');
            decimals += point ? 1 : 0;
            digits = true;
        } else {
            throw TFault{PlaceOf(node), "„" + text + "“ není číslo (např. \"0,95\")"};
        }
    }
    // Catches the texts that pass the loop without a digit: an empty one and a lone "," or ".".
    if (!digits) throw TFault{PlaceOf(node), "„" + text + "“ není číslo (např. \"0,95\")"};
    // The bound on units does not limit zeros after the point: nineteen decimals, of which only
    // the last is not zero, leave units small and get this far.
    if (decimals > kMostDigits)
        throw TFault{PlaceOf(node), "číslo „" + text + "“ má víc než " +
                                        std::to_string(kMostDigits) + " desetinných míst"};
    return Given(units, decimals);
}

// `units` times 10^`power`, or a fault at `node` where that is beyond a long long.
long long TimesPowerOfTen(long long units, int power, const toml::node& node) {
    // For a power of zero or less the loop does not run and units comes back unchanged, so callers
    // must pass a difference that is not negative.
    for (int i = 0; i < power; ++i)
        if (__builtin_mul_overflow(units, 10LL, &units))
            throw TFault{PlaceOf(node), "číslo je příliš velké, aby zůstalo přesné"};
    return units;
}

// The same number in units of 10^-decimals.
long long UnitsAt(TGivenNumber number, int decimals, const toml::node& node) {
    // `decimals` must be at least number.Decimals, which ValuesOf ensures by taking the largest of
    // its three numbers. Five units with 1 decimal become 50 at 2 decimals.
    return TimesPowerOfTen(number.Units, decimals - number.Decimals, node);
}

// The whole numbers of a list: "powers = [2, 3]".
std::vector<int> IntegersOf(const toml::node& node, std::string_view key) {
    const toml::array* array = node.as_array();
    if (!array || array->empty())
        throw TFault{PlaceOf(node), Key(key) + " má být neprázdný seznam celých čísel"};
    std::vector<int> integers;
    for (const toml::node& element : *array) {
        const auto value = element.value<int>();
        if (!element.is_integer() || !value)
            throw TFault{PlaceOf(element), Key(key) + " obsahuje něco, co není celé číslo"};
        integers.push_back(*value);
    }
    return integers;
}

// `value` times 10^power exactly, or a fault at `node` where no long long holds it.
TGivenNumber ScaledByPowerOfTen(TGivenNumber value, int power, const toml::node& node) {
    // Moving the decimal point is enough until the power uses up the decimals; only the rest
    // multiplies the units. For 0,95 (95 units, 2 decimals) power 3 gives 95 · 10 = 950, power 1
    // gives 95 units with 1 decimal (9,5), and power -2 gives 95 units with 4 decimals (0,0095).
    if (power > value.Decimals) return Given(TimesPowerOfTen(value.Units, power - value.Decimals, node));
    if (value.Decimals - power > kMostDigits)
        throw TFault{PlaceOf(node), "po vynásobení touto mocninou deseti by číslo mělo víc než " +
                                        std::to_string(kMostDigits) + " desetinných míst"};
    return Given(value.Units, value.Decimals - power);
}

// A given number's variants: a list of values, or a range from…to by a step; with powers,
// each of them times each power of ten, the power changing slowest.
std::vector<TGivenNumber> ValuesOf(const TTable& table) {
    std::vector<TGivenNumber> values;
    if (const toml::node* listed = table.Find("values")) {
        if (table.Find("from"))
            throw TFault{PlaceOf(*listed),
                         "zadejte buď values, nebo rozsah from, to, step, ne obojí"};
        const toml::array* array = listed->as_array();
        if (!array || array->empty())
            throw TFault{PlaceOf(*listed), "„values“ má být neprázdný seznam čísel"};
        for (const toml::node& value : *array) values.push_back(NumberOf(value));
    } else {
        const TGivenNumber from = NumberOf(table.Get("from")), to = NumberOf(table.Get("to")),
                           step = NumberOf(table.Get("step"));
        // All three numbers go to one common scale, so that the range is walked in whole units
        // without rounding. From "0,80" to "0,95" by "0,05" needs 2 decimals and becomes 80, 95
        // and 5, which gives 80, 85, 90 and 95.
        const int decimals = std::max({from.Decimals, to.Decimals, step.Decimals});
        const long long first = UnitsAt(from, decimals, table.Get("from")),
                        last = UnitsAt(to, decimals, table.Get("to")),
                        by = UnitsAt(step, decimals, table.Get("step"));
        // by <= 0 comes first, as it keeps the remainder from dividing by zero. Equal from and to
        // pass with any positive step and give a single value.
        if (by <= 0 || last < first || (last - first) % by != 0)
            throw TFault{PlaceOf(table.Get("step")), "krokem step se od from nedojde přesně k to"};
        // The quotient is one less than the number of values, hence >=. The test stands before the
        // loop so that an overlong range is refused without being built.
        if ((last - first) / by >= static_cast<long long>(kMostPoolMembers))
            throw TFault{PlaceOf(table.Get("step")),
                         "rozsah má víc než " + std::to_string(kMostPoolMembers) + " hodnot"};
        // The exit is tested before the step is added, so units never goes past `last` and cannot
        // overflow there. Because the step divides the range exactly, the final value is `last`
        // itself.
        for (long long units = first;; units += by) {
            values.push_back(Given(units, decimals));
            if (last - units < by) break;
        }
    }
    const toml::node* powers = table.Find("powers");
    if (!powers) return values;
    std::vector<TGivenNumber> scaled;
    // The order of these loops sets the order of the variants: values 1, 2 with powers 2, 3 give
    // 100, 200, 1000, 2000.
    for (const int power : IntegersOf(*powers, "powers"))
        for (const TGivenNumber& value : values)
            scaled.push_back(ScaledByPowerOfTen(value, power, *powers));
    if (scaled.size() > kMostPoolMembers)
        throw TFault{PlaceOf(*powers),
                     "číslo má víc než " + std::to_string(kMostPoolMembers) + " hodnot"};
    return scaled;
}

// A given number comes in two forms, told apart by `formula`: without it the values are read from
// the table, with it Values stays empty and Derived says how to work them out.
TGivenEntry GivenOf(const toml::table& table) {
    const TTable given(table, {"name", "course", "values", "from", "to", "step", "powers",
                               "formula", "significant_digits", "decimals", "power_of_ten"});
    std::optional<TGivenNumber> course;
    if (const toml::node* node = given.Find("course")) course = NumberOf(*node);
    const std::optional<TPlacedText> formula = given.OptionalText("formula");
    if (!formula)
        return {given.Text("name"), course, ValuesOf(given), std::nullopt,
                given.Flag("power_of_ten")};
    // With a formula the variants' values follow from other given numbers, so a list or range of
    // its own would contradict them.
    for (const std::string_view key : {"values", "from", "powers"})
        if (const toml::node* node = given.Find(key))
            throw TFault{PlaceOf(*node),
                         "číslo se vzorcem (formula) nemá vlastní hodnoty (values, from, powers)"};
    TDerivedEntry derived{*formula, std::nullopt, std::nullopt};
    if (given.Find("significant_digits"))
        derived.SignificantDigits = given.Integer("significant_digits").Value;
    if (given.Find("decimals")) derived.Decimals = given.Integer("decimals").Value;
    // Equal has_value() means that both are set or neither is. Rounding needs exactly one, so
    // either case is a fault, placed at the formula.
    if (derived.SignificantDigits.has_value() == derived.Decimals.has_value())
        throw TFault{formula->Place,
                     "číslo se vzorcem se zaokrouhluje buď na significant_digits, nebo na "
                     "decimals; uveďte právě jedno z nich"};
    return {given.Text("name"), course, {}, derived, given.Flag("power_of_ten")};
}

// A symbol is named by the TeX it is composed from, which must be in the composer's subset.
TSymbol SymbolOf(const toml::node& node) {
    const std::optional<std::string> tex = node.value<std::string>();
    if (!tex || tex->empty())
        throw TFault{PlaceOf(node),
                     "symbol je TeX značky nebo vzorce v apostrofech, např. '\\lambda_0'"};
    // Parsed here only to find faults early; the symbol keeps its TeX as written. The count of
    // characters before the error goes along so that ReadTaskFile can move the place from the
    // start of the string to the faulty character.
    if (const TParsedFormula parsed = ParseTex(*tex); parsed.Error)
        throw TFault{PlaceOf(node), "symbol „" + *tex + "“: " + parsed.Error->Describe(),
                     CharactersBefore(*tex, parsed.Error->Offset)};
    return TSymbol{*tex};
}

// Reads exactly kCellsPerRow symbols, each of them valid TeX and no two equal. RightOf and the
// second reading refer to them by place, counted from 1.
std::array<TSymbol, kCellsPerRow> SymbolsOf(const TTable& table) {
    const toml::node& node = table.Get("symbols");
    const toml::array* array = node.as_array();
    if (!array || array->size() != kCellsPerRow)
        throw TFault{PlaceOf(node),
                     "„symbols“ má být seznam " + std::to_string(kCellsPerRow) + " symbolů"};
    std::array<TSymbol, kCellsPerRow> symbols;
    // The search below covers only the i entries already filled. It must stop before entry i, or
    // each symbol would be found equal to itself.
    for (std::size_t i = 0; i < kCellsPerRow; ++i) {
        symbols[i] = SymbolOf(*array->get(i));
        // A row never shows a symbol twice: the symbol ticked tells the box ticked.
        if (std::find(symbols.begin(), symbols.begin() + std::ptrdiff_t(i), symbols[i]) !=
            symbols.begin() + std::ptrdiff_t(i))
            throw TFault{PlaceOf(*array->get(i)),
                         "symbol „" + symbols[i].Tex +
                             "“ je v řádku dvakrát; každý smí být v řádku jen jednou"};
    }
    return symbols;
}

// "1…5": the places a row's symbols take.
std::string RowPlaces() { return "1…" + std::to_string(kCellsPerRow); }

// Places count from 1, so an index into the array is place - 1. The size is cast to int so that a
// negative place is compared as negative.
bool InRow(int place) { return place >= 1 && place <= static_cast<int>(kCellsPerRow); }

// The right answer of a row: its symbol's place in the row's symbols. `ofRow` names the row
// as the message does: "u kroku".
TPlaced<int> RightOf(const TTable& table, const std::string& ofRow) {
    // Tested before Integer reads the key, because the message of Get would name neither the kind
    // of row nor the range allowed.
    if (!table.Find("right"))
        throw TFault{table.Place(), ofRow + " chybí správná odpověď (right = " + RowPlaces() + ")"};
    const TPlaced<int> right = table.Integer("right");
    if (!InRow(right.Value))
        throw TFault{right.Place, "správná odpověď right = " + std::to_string(right.Value) +
                                      " není pořadí symbolu v řádku (" + RowPlaces() + ")"};
    return right;
}

TValueRowEntry ValueRowOf(const toml::table& table) {
    const TTable row(
        table, {"caption", "spoken", "symbols", "right", "goal", "symbol_index", "second_reading"});
    // The initializers go by position and must follow the field order of TValueRowEntry. Braces
    // evaluate them left to right, so a fault in the symbols is reported before one in `right`.
    TValueRowEntry entry{row.Text("caption"), row.OptionalText("spoken"),
                         SymbolsOf(row),      RightOf(row, "u řádku zadané hodnoty"),
                         row.Text("goal"),    {},
                         std::nullopt};
    if (const auto index = row.OptionalText("symbol_index")) entry.SymbolIndex = index->Value;
    if (const toml::table* second = row.SubTable("second_reading")) {
        const TTable reading(*second, {"symbol", "why", "spoken"});
        const TPlaced<int> symbol = reading.Integer("symbol");
        if (!InRow(symbol.Value))
            throw TFault{symbol.Place, "druhé čtení symbol = " + std::to_string(symbol.Value) +
                                           " není pořadí symbolu v řádku (" + RowPlaces() + ")"};
        // The second reading has to name another symbol than the right one: with right = 2, symbol
        // = 2 is refused.
        if (symbol.Value == entry.Right.Value)
            throw TFault{symbol.Place, "druhé čtení symbol = " + std::to_string(symbol.Value) +
                                           " je správná odpověď řádku; zadejte pořadí jiného "
                                           "symbolu téhož řádku (" +
                                           RowPlaces() + ")"};
        entry.SecondReading = {symbol, reading.Text("why"), reading.Text("spoken")};
    }
    return entry;
}

TStepEntry StepOf(const toml::table& table) {
    const TTable step(table, {"symbols", "right", "goal", "worked", "substituted", "from_given",
                              "other_formulas", "short_inverse"});
    // Filled by position in the field order of TStepEntry; the two fields left empty here are set
    // below when their keys are present.
    TStepEntry entry{SymbolsOf(step),
                     RightOf(step, "u kroku"),
                     step.Text("goal"),
                     step.Text("worked"),
                     step.OptionalText("substituted"),
                     step.OptionalText("from_given"),
                     {},
                     std::nullopt};
    // Unlike `symbols`, this list may have any length, even none, and its entries are not compared
    // with the row.
    if (const toml::node* others = step.Find("other_formulas")) {
        const toml::array* array = others->as_array();
        if (!array) throw TFault{PlaceOf(*others), "„other_formulas“ má být seznam symbolů"};
        for (const toml::node& symbol : *array) entry.OtherFormulas.push_back(SymbolOf(symbol));
    }
    // Within this table `of`, `decimals` and `worked` are required, while from_given_is_worked may
    // be left out and then reads as false.
    if (const toml::table* inverse = step.SubTable("short_inverse")) {
        const TTable form(*inverse, {"of", "decimals", "worked", "from_given_is_worked"});
        entry.ShortInverse = {form.Text("of"), form.Integer("decimals"), form.Text("worked"),
                              form.Flag("from_given_is_worked")};
    }
    return entry;
}

TResultEntry ResultOf(const toml::table& table) {
    const TTable result(table, {"caption", "step", "pattern", "unit", "mistake"});
    // `step` is checked only for being an integer; whether a step with that number exists is not
    // tested here. Pattern and unit are stored without their places, so a later message cannot
    // point at them.
    TResultEntry entry{result.Text("caption"),
                       result.Integer("step"),
                       result.Text("pattern").Value,
                       result.Text("unit").Value,
                       {}};
    for (const toml::table* mistake : result.Tables("mistake")) {
        const TTable wrong(*mistake, {"formula", "sentence", "rounding"});
        entry.Mistakes.push_back(
            {wrong.Text("formula"), wrong.Text("sentence").Value, wrong.Flag("rounding")});
    }
    return entry;
}

// Shared by both places where a figure's number is written: in a table of its own, and mixed with
// the keys of a quantity.
const std::vector<std::string_view> kNumberKeys{"given", "result", "formula", "decimals", "unit"};

// No unit is a valid choice and gives TUnit::None; an unknown one is a fault, so a new unit must
// be added here before files can use it.
TUnit UnitOf(const TTable& table) {
    const std::optional<TPlacedText> unit = table.OptionalText("unit");
    if (!unit) return TUnit::None;
    if (unit->Value == "h") return TUnit::Hours;
    if (unit->Value == "1/h") return TUnit::PerHour;
    throw TFault{unit->Place, "neznámá jednotka „" + unit->Value + "“ – známé jsou \"h\" a \"1/h\""};
}

// One of given, result and formula names where the number comes from.
TFigureNumberEntry FigureNumberOf(const TTable& table) {
    TFigureNumberEntry entry;
    entry.Unit = UnitOf(table);
    // Counted rather than tested in turn, so that a table with two sources is refused and not
    // settled by the order of the branches below.
    const int sources = (table.Find("given") ? 1 : 0) + (table.Find("result") ? 1 : 0) +
                        (table.Find("formula") ? 1 : 0);
    if (sources != 1)
        throw TFault{table.Place(),
                     "číslo obrázku se bere z právě jednoho z given, result, formula"};
    if (table.Find("given")) {
        // `From` is left alone here, since its default is already Given.
        entry.Name = table.Text("given");
    } else if (table.Find("result")) {
        entry.From = TFigureNumberEntry::TFrom::Result;
        entry.Result = table.Integer("result");
    } else {
        entry.From = TFigureNumberEntry::TFrom::Formula;
        entry.Name = table.Text("formula");
        // Integer goes through Get, so `decimals` is required with a formula; the check below
        // refuses it with the other two sources.
        entry.Decimals = table.Integer("decimals").Value;
    }
    if (entry.From != TFigureNumberEntry::TFrom::Formula && table.Find("decimals"))
        throw TFault{PlaceOf(table.Get("decimals")), "decimals patří jen číslu s formula"};
    return entry;
}

// For a number that has a table to itself, where only the number's own keys are allowed. The
// overload above takes a TTable whose keys are already checked.
TFigureNumberEntry FigureNumberOf(const toml::table& table) {
    return FigureNumberOf(TTable(table, kNumberKeys));
}

TFigureQuantityEntry FigureQuantityOf(const toml::table& table) {
    std::vector<std::string_view> keys{"symbol", "index", "at", "written", "reached"};
    // A quantity writes its number's source and unit directly in its own table, so the keys of
    // both must be allowed together.
    keys.insert(keys.end(), kNumberKeys.begin(), kNumberKeys.end());
    const TTable quantity(table, keys);
    TFigureQuantityEntry entry;
    if (const toml::node* symbol = quantity.Find("symbol")) entry.Symbol = SymbolOf(*symbol);
    if (const auto index = quantity.OptionalText("index")) entry.Index = index->Value;
    if (const toml::table* at = quantity.SubTable("at")) entry.At = FigureNumberOf(*at);
    // Reads the number from the same table as the symbol, not from a subtable; only `at` has a
    // table of its own.
    entry.Number = FigureNumberOf(quantity);
    // Both flags default to true in the entry, and Flag would turn a missing key into false, so
    // they are read only when present.
    if (quantity.Find("written")) entry.Written = quantity.Flag("written");
    if (quantity.Find("reached")) entry.Reached = quantity.Flag("reached");
    return entry;
}

const toml::table& TableAt(const TTable& table, std::string_view key) {
    if (const toml::table* sub = table.SubTable(key)) return *sub;
    throw TFault{table.Place(), "chybí klíč " + Key(key)};
}

TFiguresEntry FiguresOf(const toml::table& table) {
    const TTable figures(table, {"group", "system", "graph"});
    TFiguresEntry entry;
    for (const toml::table* group : figures.Tables("group")) {
        const TTable block(*group, {"count", "name", "spoken", "each_drawn", "known"});
        TFigureGroupEntry read;
        // The kind of value decides: count = 3 is stored as the number, a string as a given
        // number's name with its place. Anything else faults in Text.
        const toml::node& count = block.Get("count");
        if (count.is_integer())
            read.Count = block.Integer("count").Value;
        else
            read.Count = block.Text("count");
        if (const auto name = block.OptionalText("name")) read.Name = name->Value;
        read.Spoken = block.Text("spoken").Value;
        read.EachDrawn = block.Flag("each_drawn");
        read.Known = FigureQuantityOf(TableAt(block, "known"));
        entry.Groups.push_back(std::move(read));
    }
    for (const toml::table* system : figures.Tables("system"))
        entry.System.push_back(FigureQuantityOf(*system));
    for (const toml::table* graph : figures.Tables("graph")) {
        const TTable curve(*graph, {"kind", "rate", "time", "value", "time_mark"});
        // rate, time and value are required through TableAt, while time marks may be missing and
        // then leave the list empty.
        TGraphEntry read{curve.Text("kind"), FigureNumberOf(TableAt(curve, "rate")),
                         FigureQuantityOf(TableAt(curve, "time")),
                         FigureQuantityOf(TableAt(curve, "value")),
                         {}};
        for (const toml::table* mark : curve.Tables("time_mark"))
            read.TimeMarks.push_back(FigureQuantityOf(*mark));
        entry.Graphs.push_back(std::move(read));
    }
    return entry;
}

TTaskFile TaskOf(const toml::table& table, std::string name) {
    const TTable task(table, {"number", "text", "given", "condition", "different", "value_row",
                              "step", "result", "figures"});
    const TPlaced<int> number = task.Integer("number");
    // Filled by position, so the order must match the first nine fields of TTaskFile; NumberPlace
    // and Figures keep their defaults until set below.
    TTaskFile file{std::move(name),
                   number.Value,
                   task.Text("text"),
                   {},
                   task.OptionalText("condition"),
                   {},
                   {},
                   {},
                   {}};
    // Number is a plain int without a place, so its place is kept beside it for later messages.
    file.NumberPlace = number.Place;
    if (const toml::node* different = task.Find("different")) {
        const toml::array* names = different->as_array();
        if (!names)
            throw TFault{PlaceOf(*different), "„different“ má být seznam jmen zadaných čísel"};
        for (const toml::node& entry : *names) {
            if (!entry.is_string())
                throw TFault{PlaceOf(entry),
                             "„different“ obsahuje něco, co není jméno zadaného čísla"};
            // Each name keeps its own place in the list. It is not matched against the given
            // numbers here.
            file.Different.push_back({entry.as_string()->get(), PlaceOf(entry)});
        }
    }
    // Each list keeps the file's order, but the kinds are read in this fixed sequence. With
    // several faults in a file, the one reported need not be the one nearest its top.
    for (const toml::table* given : task.Tables("given")) file.Given.push_back(GivenOf(*given));
    for (const toml::table* row : task.Tables("value_row"))
        file.ValueRows.push_back(ValueRowOf(*row));
    for (const toml::table* step : task.Tables("step")) file.Steps.push_back(StepOf(*step));
    for (const toml::table* result : task.Tables("result"))
        file.Results.push_back(ResultOf(*result));
    if (const toml::table* figures = task.SubTable("figures")) file.Figures = FiguresOf(*figures);
    return file;
}

// Whether a text of the file at `place` is a literal string on one line ('…'), whose
// characters are the text's own, so that a place within the text is a column of the file.
bool IsOneLineLiteral(std::string_view text, TSourcePlace place) {
    std::size_t at = 0;
    // Moves `at` to the first byte of line place.Line by skipping one newline per line; npos means
    // the text has fewer lines than that.
    for (int line = 1; line < place.Line && at != std::string_view::npos; ++line) {
        at = text.find('\n', at);
        if (at != std::string_view::npos) ++at;
    }
    if (at == std::string_view::npos) return false;
    // On the last line find gives npos, and the oversized length is cut by substr at the end of
    // the text.
    const std::string_view line = text.substr(at, text.find('\n', at) - at);
    // toml++ counts columns in characters.
    std::size_t byte = 0;
    for (int column = 1; column < place.Column && byte < line.size(); ++column) {
        ++byte;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so they are skipped with its
        // first byte: "„" takes three bytes but one column.
        while (byte < line.size() && (static_cast<unsigned char>(line[byte]) & 0xC0) == 0x80)
            ++byte;
    }
    return line.substr(byte).starts_with('\'') && !line.substr(byte).starts_with("'''");
}

}  // namespace

std::string TTaskFileError::Describe() const {
    if (Place.Line == 0) return File + ": " + What;
    return File + ":" + std::to_string(Place.Line) + ":" + std::to_string(Place.Column) + ": " +
           What;
}

TTaskFileRead ReadTaskFile(std::string_view text, std::string name) {
    // The guard sees the raw text first, and a text it faults never reaches the TOML parser.
    if (auto fault = GuardTaskText(text))
        return TTaskFileError{std::move(name), fault->Place, std::move(fault->What)};
    // Testing the result this way relies on toml++ being built without exceptions, where a failed
    // parse is returned and not thrown.
    toml::parse_result parsed = toml::parse(text, name);
    if (!parsed)
        return TTaskFileError{
            std::move(name), PlaceOf(parsed.error().source()),
            "soubor není platný TOML: " + std::string(parsed.error().description())};
    try {
        // `name` is copied here and not moved, because the handler below still needs it if reading
        // fails.
        return TaskOf(parsed.table(), name);
    } catch (const TFault& fault) {
        TSourcePlace place = fault.Place;
        // The extra 1 steps over the opening apostrophe: for a literal starting at column 12 with
        // 3 characters before the fault, the place becomes column 16. For other strings the place
        // stays at the start of the string.
        if (fault.TexCharacters && IsOneLineLiteral(text, place))
            place.Column += 1 + static_cast<int>(*fault.TexCharacters);
        return TTaskFileError{std::move(name), place, fault.What};
    }
}

}  // namespace drill
