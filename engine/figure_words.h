#pragma once

#include <string>
#include <vector>

#include "engine/figure.h"
#include "engine/glossary.h"
#include "engine/numbers/number_format.h"

namespace drill {

// The words of the figures: built from the glossary's notation and from numbers written as the
// results write them (FormatResult, in the format each function is given).

inline constexpr const char* kBlockDiagramName = "Blokové schéma systému";

// A symbol as the glossary writes and reads it, with an index: "λ_1", "lambda 1".
TFigureText Symbol(const TSymbol& symbol, const std::string& index = {});
// The symbol at a time: "R_S(1000 h)", "R s v čase 1000 hodin".
TFigureText SymbolAt(const TSymbol& symbol, const TFigureNumber& time, const TNumberFormat& format);

// "10⁻⁶ 1/h" and "10 na minus šestou za hodinu"; "0,9608" as it stands, "250 000" grouped.
TFigureText NumberText(const TFigureNumber& number, const TNumberFormat& format);
TFigureText QuantityText(const TFigureQuantity& quantity, const TNumberFormat& format);

// A graph of `kind` drawn by formula `formula` (R(t), R_S(t) or f(t)) with λ = `rate`, its
// point, the times named on its axis and the time axis long enough for `reach` (hours) with a
// margin.
TGraph MakeGraph(TCurveKind kind, const TSymbol& formula, const TSymbol& valueSymbol,
                 std::string subject, double rate, TFigureQuantity time, TFigureQuantity value,
                 std::vector<TFigureQuantity> timeMarks, const std::vector<double>& reach);

double CurveValue(const TGraph& graph, double hours);
// The top of the value axis: 1 for a probability, a round number at or above λ for a density.
double ValueAxisEnd(const TGraph& graph);
// The bottom of the value axis: 0, or 0,9 for a reliability that stays above it over the whole
// time axis, so that its fall shows; such an axis is drawn cut.
double ValueAxisStart(const TGraph& graph);
// Round numbers from `start` to `end`, about five of them, and how each is written. Numbers of
// five or more digits are grouped by three, as every number of a figure is.
std::vector<double> AxisTicks(double start, double end);
std::string TickText(double value, double start, double end, const TNumberFormat& format);
bool BeyondRange(const TGraph& graph, const TFigureQuantity& mark);

// "Graf spolehlivosti", above the figure; the accessible name adds the curve in words:
// "… R od t".
std::string GraphHeading(const TGraph& graph);
std::string GraphName(const TGraph& graph);
// The left side of the formula: "R_S(t)".
std::string CurveName(const TGraph& graph);
// "čas t [h]"
std::string TimeAxisTitle();
// The marked point's label: "(T_α = 500 h; α = 0,8)".
std::string PointLabel(const TGraph& graph, const TNumberFormat& format);
// Beside a time named on the axis, or in place of one beyond the range.
std::string TimeMarkLabel(const TGraph& graph, const TFigureQuantity& mark,
                          const TNumberFormat& format);

// Sentences for a screen reader, with every number as the figure writes it.
std::string GraphDescription(const TGraph& graph, const TNumberFormat& format);
std::string BlockDiagramDescription(const TBlockDiagram& diagram, const TNumberFormat& format);

// "× " between a group's count and its name; "N = 10" under a chain of single blocks.
std::string GroupBlockText(const TBlockGroup& group);
std::string ChainCountText(const TBlockGroup& group);

}  // namespace drill
