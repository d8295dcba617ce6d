#include "engine/result_feedback.h"

namespace drill {

namespace {

TResultFeedback Judged(std::string_view typed, const TExpectedResult& expected,
                       const TNumberFormat& format) {
    const TTypedNumber number = ReadTypedNumber(typed, expected.Units, format);
    const TResultJudgement judgement = JudgeResult(number, expected.Exact, expected.Kind);
    switch (judgement.Verdict) {
        case TResultVerdict::Accepted:
            return {judgement.Verdict, {}};
        case TResultVerdict::Unreadable:
            return {judgement.Verdict, TypedNumberMessage(number.Error, expected.Example)};
        case TResultVerdict::TooFewDigits:
            return {judgement.Verdict, TooFewDigitsMessage(expected.Kind, judgement.NeededDigits)};
        case TResultVerdict::Nearly:
        case TResultVerdict::Wrong:
            break;
    }
    auto sentence = MatchMistake(number.Value, expected.Mistakes, expected.Kind);
    if (!sentence) {
        const auto generic = GenericMistakes(expected.Exact, expected.Kind);
        sentence = MatchMistake(number.Value, generic, expected.Kind);
    }
    return {TResultVerdict::Wrong, std::string(sentence.value_or(kNoMistakeSentence))};
}

}  // namespace

TResultFeedback CheckTypedResult(std::string_view typed, const TExpectedResult& expected,
                                 const TNumberFormat& format) {
    TResultFeedback feedback = Judged(typed, expected, format);
    // Until a message has a spoken form of its own it is read as written.
    if (feedback.SpokenMessage.empty()) feedback.SpokenMessage = feedback.Message;
    return feedback;
}

}  // namespace drill
