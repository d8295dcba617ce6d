#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/numbers/unit.h"

namespace drill {

// Words drawn in a figure and the words a screen reader says for them. Written text puts a
// subscript after "_" (one character: "T_α"); spoken text has no notation at all.
struct TFigureText {
    std::string Written;
    std::string Spoken;
};

enum class TNumberForm { Fixed, PowerOfTen };

// A number of a figure, written by a result line's own pattern so that the figure reads as the
// result texts do, under whatever decimal separator they are written with.
struct TFigureNumber {
    double Value;
    std::string Pattern;  // "%w.pf"; for a power of ten, the pattern of the factor before it
    TUnit Unit = TUnit::None;
    TNumberForm Form = TNumberForm::Fixed;
};

// "T_α = 500 h", or the number alone ("500 h"), or the name alone ("T_S").
struct TFigureQuantity {
    std::optional<TFigureText> Name;
    TFigureNumber Number;
    bool NumberWritten = true;
};

enum class TCurveKind {
    Reliability,     // R(t) = e^(−λt)
    FailureDensity,  // f(t) = λ·e^(−λt)
};

// A curve over time with one marked point: what a task's graph shows.
struct TGraph {
    TCurveKind Kind;
    TFigureText Formula;     // the curve's formula; written: its left side, drawn at the curve
    std::string Subject;     // what it is a graph of, in the genitive: "spolehlivosti"
    std::string ValueTitle;  // the value axis, written: "pravděpodobnost … R [1]"
    double Rate;             // λ in 1/h, as the results compute it
    TFigureQuantity Time;    // the marked point
    TFigureQuantity Value;
    // Times named on the time axis, such as T_S; one beyond the drawn range is said to be so.
    std::vector<TFigureQuantity> TimeMarks;
    double End;  // the time axis runs from 0 to End hours
};

// Identical elements in series.
struct TBlockGroup {
    int Count;
    // Written in the group's block ("TS1"; nothing where each element has a block of its own);
    // spoken after the count ("obvodů typu TS1", "stejných prvků").
    TFigureText Name;
    bool EachDrawn;    // a block for every element, or one block for the whole group
    TFigureQuantity Known;  // what is known of one element: "R_0 = 0,9895", "λ_1 = 10⁻⁶ 1/h"
};

// A serial system from input to output, and what is known of it as a whole.
struct TBlockDiagram {
    std::vector<TBlockGroup> Groups;
    std::vector<TFigureQuantity> System;
};

// What a task's worked solution draws besides its formulas.
struct TFigures {
    std::optional<TBlockDiagram> Diagram;
    std::vector<TGraph> Graphs;
};

}  // namespace drill
