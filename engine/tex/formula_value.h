#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tex/formula_tree.h"
#include "engine/tex/symbol_names.h"

namespace drill {

// Why a formula has no value; the kind lets a caller choose its own message without reading
// the description, which a task file's author is shown.
enum class TValueErrorKind {
    UnknownSymbol,   // a symbol that is not declared
    DivisionByZero,  // also zero to a negative power
    Logarithm,       // of a number that is not positive
    Root,            // an even root of a negative number, a root of degree zero
    NotFinite,       // a result too large, or a negative number to a power that is not whole
    Construct,       // TeX the evaluator does not know, or that is no value (an operator alone)
};

struct TValueError {
    TValueErrorKind Kind = TValueErrorKind::Construct;
    std::size_t Offset = 0;        // in bytes from the start of the TeX: the node that has no value
    std::string What;              // "dělení nulou"
    std::string Describe() const;  // What: the place is told apart, as the file's column
};

// Either a finite value or the error that leaves the formula without one; never NaN.
struct TFormulaValue {
    std::optional<long double> Value;
    std::optional<TValueError> Error;
};

// The value of a formula as a reader works it out: numbers with the decimal comma and thin
// spaces, the declared symbols, + − · × /, \frac, \sqrt and \sqrt[n], powers, e^{…} (italic or
// upright e is Euler's number unless e is declared), \ln and \log (base 10) of the atom or
// bracket after them, and implicit products of adjacent atoms. Powers bind tightest, then a
// sign and an implicit product, then · × /, then + −. A relation in `row` is an error: a
// formula's sides are taken apart by EvaluateChain (formula_chain.h).
TFormulaValue EvaluateFormula(const TFormulaNode& row, const TSymbolValues& symbols);

// The same of TeX read by ParseTex; TeX it cannot read is an error of kind Construct.
TFormulaValue EvaluateTex(std::string_view tex, const TSymbolValues& symbols);

}  // namespace drill
