#include "OutcomeSentence.h"

namespace lesson {

std::string OutcomeSentence(const RuleOutcome& outcome, Language language) {
    return Format(words::FigureWordsIn(language).outcome, CornerName(outcome.corner, language),
                  BounceCount(static_cast<std::size_t>(outcome.bounces), language),
                  SquareCount(static_cast<std::size_t>(outcome.squares), language));
}

}  // namespace lesson
