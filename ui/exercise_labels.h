#pragma once

#include <QString>
#include <array>

namespace drill {

// The number in the name of every label of an exercise window ("Label15"), the same in all six
// windows except the results heading of task 1.
inline constexpr int kHeadingLabel = 1;
inline constexpr int kValueInstructionLabel = 2;
inline constexpr int kStepInstructionLabel = 13;
// Value rows top to bottom, step rows in step order.
inline constexpr std::array kValueCaptionLabels{3, 4, 6, 9, 10};
inline constexpr std::array kStepCaptionLabels{11, 12, 14};

// The positive mark and "ŠPATNĚ" of one row.
struct TMarkLabels {
    int Positive;
    int Negative;
};
inline constexpr std::array<TMarkLabels, 5> kValueMarkLabels{
    {{15, 16}, {17, 18}, {36, 37}, {38, 39}, {40, 41}}};
inline constexpr std::array<TMarkLabels, 3> kStepMarkLabels{{{21, 22}, {24, 25}, {27, 28}}};

// The caption and the value of one result line, top to bottom.
struct TResultLabels {
    int Caption;
    int Value;
};
inline constexpr std::array<TResultLabels, 3> kResultLabels{{{30, 31}, {32, 33}, {5, 8}}};

inline constexpr int kResultsHeadingLabel = 29;
inline constexpr int kTask1ResultsHeadingLabel = 7;
inline constexpr int ResultsHeadingLabel(int task) {
    return task == 1 ? kTask1ResultsHeadingLabel : kResultsHeadingLabel;
}

inline QString LabelName(int number) { return QStringLiteral("Label%1").arg(number); }

}  // namespace drill
