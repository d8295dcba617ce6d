#include "engine/result_feedback.h"

namespace drill {

TResultFeedback CheckTypedResult(std::string_view typed, const TResultSpec& spec) {
    const TTypedNumber number = ReadTypedNumber(typed, spec.Units);
    const TResultJudgement judgement = JudgeResult(number, spec.Exact, spec.Kind);
    switch (judgement.Verdict) {
        case TResultVerdict::Accepted:
            return {judgement.Verdict, {}};
        case TResultVerdict::Unreadable:
            return {judgement.Verdict, TypedNumberMessage(number.Error, spec.Example)};
        case TResultVerdict::TooFewDigits:
            return {judgement.Verdict, TooFewDigitsMessage(spec.Kind, judgement.NeededDigits)};
        case TResultVerdict::Wrong:
            break;
    }
    auto sentence = MatchMistake(number.Value, spec.Mistakes, spec.Kind);
    if (!sentence) {
        const auto generic = GenericMistakes(spec.Exact, spec.Kind);
        sentence = MatchMistake(number.Value, generic, spec.Kind);
    }
    return {TResultVerdict::Wrong, std::string(sentence.value_or(kNoMistakeSentence))};
}

}  // namespace drill
