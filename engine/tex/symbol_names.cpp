/*
 * Turns parsed formula atoms into text keys and keeps a table of declared symbols as sequences of
 * such keys. Declare parses a TeX name and stores one key for each atom that is not a space; Match
 * makes keys of a formula's atoms in the same way, so a spelling matches when its keys are equal.
 * Both sides therefore depend on NameKey: a change to how it spells an atom changes which names
 * are found. Places handed out by Declare are indices into the table, which is only appended to or
 * given new values.
 */
#include "engine/tex/symbol_names.h"

#include <stdexcept>
#include <string>

#include "engine/tex/tex_parser.h"

namespace drill {

namespace {

using enum TFormulaKind;

constexpr std::string_view kThinSpace = "\u2009";

// A single space between the keys keeps neighbouring atoms apart: the row of {ab} gives "a b".
std::string RowKey(const TFormulaNode& row) {
    std::string key;
    for (const TFormulaNode& child : row.Children) {
        if (child.Kind == Space) continue;
        if (!key.empty()) key += ' ';
        key += NameKey(child);
    }
    return key;
}

// Brings a number to one form: thin spaces go out and a point becomes a comma, so "1.5" and
// "1{,}5" share the key "1,5".
std::string NumberKey(std::string text) {
    for (std::size_t at; (at = text.find(kThinSpace)) != std::string::npos;)
        text.erase(at, kThinSpace.size());
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

// "/" is an Ord glyph like the letters, so it has to be excluded by its text. Scripts are judged
// by their base: R_S passes because R does.
bool IsLetterAtom(const TFormulaNode& node) {
    if (node.Kind == Upright) return true;
    if (node.Kind == Glyph) return node.Class == TAtomClass::Ord && node.Text != "/";
    return node.Kind == Scripts && IsLetterAtom(node.Children[0]);
}

bool IsOperatorAtom(const TFormulaNode& node) {
    return node.Kind == Glyph && node.Class != TAtomClass::Ord;
}

// The pointers lead into the row's own Children, so the row must outlive them and stay unchanged.
std::vector<const TFormulaNode*> Atoms(const TFormulaNode& row) {
    std::vector<const TFormulaNode*> atoms;
    for (const TFormulaNode& child : row.Children)
        if (child.Kind != Space) atoms.push_back(&child);
    return atoms;
}

// The key of scripts without their superscript: the symbol the power is raised on.
std::string KeyWithoutPower(const TFormulaNode& scripts) {
    std::string key = NameKey(scripts.Children[0]);
    // Braces go round the index however it was written, so R_S and R_{S} both give "R_{S}". An
    // empty slot 1 means there is no index.
    if (!scripts.Children[1].Children.empty()) key += "_{" + RowKey(scripts.Children[1]) + "}";
    return key;
}

// The kind is tested first because slot 2 is only sure to exist in a Scripts node.
bool HasPower(const TFormulaNode& node) {
    return node.Kind == Scripts && !node.Children[2].Children.empty();
}

}  // namespace

std::string NameKey(const TFormulaNode& node) {
    switch (node.Kind) {
        case Row:
            return RowKey(node);
        case Glyph:
            return node.Text;
        case Number:
            return NumberKey(node.Text);
        case Operator:
            return "\\" + node.Text;
        case Fraction:
            return "\\frac{" + NameKey(node.Children[0]) + "}{" + NameKey(node.Children[1]) + "}";
        case Radical: {
            const std::string degree =
                node.Children.size() > 1 ? "[" + NameKey(node.Children[1]) + "]" : "";
            return "\\sqrt" + degree + "{" + NameKey(node.Children[0]) + "}";
        }
        case Scripts: {
            std::string key = KeyWithoutPower(node);
            if (HasPower(node)) key += "^{" + RowKey(node.Children[2]) + "}";
            return key;
        }
        // Grows takes no part in the key, which is why \left( and a plain ( spell alike.
        case Fenced: {
            std::string key;
            key += static_cast<char>(node.Open);
            key += RowKey(node.Children[0]);
            key += static_cast<char>(node.Close);
            return key;
        }
        case Space:
            return {};
        // Looks through to the argument. Glyphs are spelled by Text and not by code point, so the
        // upright letter gets the italic letter's key.
        case Upright:
            return NameKey(node.Children[0]);
    }
    return {};
}

std::vector<std::string> TSymbolValues::Names() const {
    std::vector<std::string> names;
    for (const TDeclared& declared : Declared) {
        std::string name;
        for (const std::string& key : declared.Keys) name += key;
        names.push_back(std::move(name));
    }
    return names;
}

// Throws before the table is touched, so a refused name leaves the declared ones as they were.
std::size_t TSymbolValues::Declare(std::string_view texName, long double value) {
    const TParsedFormula parsed = ParseTex(texName);
    if (parsed.Error)
        throw std::invalid_argument("symbol " + std::string(texName) + ": " +
                                    parsed.Error->Describe());
    const std::vector<const TFormulaNode*> atoms = Atoms(parsed.Root);
    if (atoms.empty() || !IsLetterAtom(*atoms.front()))
        throw std::invalid_argument("symbol " + std::string(texName) +
                                    " does not begin with a letter");
    TDeclared declared{{}, value};
    for (const TFormulaNode* atom : atoms) {
        if (IsOperatorAtom(*atom))
            throw std::invalid_argument("symbol " + std::string(texName) + " holds an operator");
        declared.Keys.push_back(NameKey(*atom));
    }
    // Names are compared by keys, not by the TeX given: R_{S} after R_S overwrites the value and
    // returns the first one's place.
    for (std::size_t place = 0; place < Declared.size(); ++place) {
        if (Declared[place].Keys == declared.Keys) {
            Declared[place].Value = value;
            return place;
        }
    }
    Declared.push_back(std::move(declared));
    return Declared.size() - 1;
}

std::optional<TNameMatch> TSymbolValues::Match(std::span<const TFormulaNode* const> atoms) const {
    std::optional<TNameMatch> best;
    // Each atom's keys made once, however many names are tried against it: a task file's pool
    // evaluates its formulas some two hundred thousand times.
    std::vector<std::string> keys;
    std::vector<std::optional<std::string>> keysWithoutPower(atoms.size());
    const auto key = [&](std::size_t i) -> const std::string& {
        while (keys.size() <= i) keys.push_back(NameKey(*atoms[keys.size()]));
        return keys[i];
    };
    // Asked for only once HasPower is true, since KeyWithoutPower reads the children of a Scripts
    // node.
    const auto keyWithoutPower = [&](std::size_t i) -> const std::string& {
        if (!keysWithoutPower[i]) keysWithoutPower[i] = KeyWithoutPower(*atoms[i]);
        return *keysWithoutPower[i];
    };
    for (const TDeclared& name : Declared) {
        const std::size_t length = name.Keys.size();
        // A name longer than the atoms cannot fit, and one no longer than the best cannot beat it;
        // among matches of equal length the first declared stays.
        if (length > atoms.size() || (best && best->Atoms >= length)) continue;
        bool same = true;
        // Atoms before the last must match whole, so a power inside a name, as in F^2(t), does not
        // match F(t).
        for (std::size_t i = 0; same && i + 1 < length; ++i) same = key(i) == name.Keys[i];
        if (!same) continue;
        // Declare refuses a name without atoms, so length is at least 1 here.
        const TFormulaNode& last = *atoms[length - 1];
        if (key(length - 1) == name.Keys.back()) {
            best = TNameMatch{length, name.Value, nullptr};
        } else if (HasPower(last) && keyWithoutPower(length - 1) == name.Keys.back()) {
            // For F(t)^2 and the name F(t), the last key "(t)^{2}" differs but "(t)" fits, so two
            // atoms are taken and Power points at the row holding 2. That row belongs to the
            // caller's tree and must outlive the match.
            best = TNameMatch{length, name.Value, &last.Children[2]};
        }
    }
    return best;
}

}  // namespace drill
