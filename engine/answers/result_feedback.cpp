/*
 * Turns a learner's typed text into a verdict with a written and a spoken message. The text is
 * read into a number and judged against the exact value; only a Nearly or Wrong verdict goes on to
 * the search for a typical mistake. That search can change the verdict either way: a matched wrong
 * formula makes a Nearly value Wrong, and a matched rounding makes a Wrong value Nearly.
 */
#include "engine/answers/result_feedback.h"

#include <vector>

namespace drill {

namespace {

TResultFeedback Sentence(TResultVerdict verdict, std::string_view sentence) {
    return {verdict, std::string(sentence), std::string(SpokenSentence(sentence))};
}

bool OutsideProbability(double value, TQuantityKind kind) {
    return kind == TQuantityKind::Probability && (value < 0 || value > 1);
}

}  // namespace

TResultFeedback CheckTypedResult(std::string_view typed, const TExpectedResult& expected,
                                 const TNumberFormat& format) {
    const TTypedNumber number = ReadTypedNumber(typed, expected.Units, format);
    const TResultJudgement judgement = JudgeResult(number, expected.Exact, expected.Kind);
    switch (judgement.Verdict) {
        case TResultVerdict::Accepted:
            return {judgement.Verdict, {}, {}};
        case TResultVerdict::Unreadable: {
            TSpokenText message = TypedNumberMessage(number.Error, expected.Example);
            return {judgement.Verdict, std::move(message.Written), std::move(message.Spoken)};
        }
        case TResultVerdict::TooFewDigits: {
            std::string message = TooFewDigitsMessage(expected.Kind, judgement.NeededDigits);
            return {judgement.Verdict, message, message};
        }
        case TResultVerdict::Nearly:
        case TResultVerdict::Wrong:
            break;
    }
    // The task's own first, so that of two mistakes as near as each other it is named.
    std::vector<TTypicalMistake> mistakes(expected.Mistakes.begin(), expected.Mistakes.end());
    const auto generic = GenericMistakes(expected.Exact, expected.Kind);
    mistakes.insert(mistakes.end(), generic.begin(), generic.end());
    if (const auto mistake = MatchMistake(number.Value, mistakes, expected.Kind))
        return Sentence(mistake->Rounding ? TResultVerdict::Nearly : TResultVerdict::Wrong,
                        mistake->Rounding ? kNearlySentence : mistake->Sentence);
    if (judgement.Verdict == TResultVerdict::Nearly)
        return Sentence(TResultVerdict::Nearly, kNearlySentence);
    // Asked only after the mistakes, so that a more telling sentence wins: for an exact 0.95 a
    // value of 95 is matched above as a percentage, while a value like -3 that meets no mistake
    // ends here.
    if (OutsideProbability(number.Value, expected.Kind))
        return Sentence(TResultVerdict::Wrong, kOutsideProbabilitySentence);
    return Sentence(TResultVerdict::Wrong, kNoMistakeSentence);
}

}  // namespace drill
