#include "OutcomeSentence.h"

namespace lesson {

std::string OutcomeSentence(const TableOutcome& outcome, Language language) {
    return Format(words::FigureWordsIn(language).outcome, CornerName(outcome.corner, language),
                  BounceCount(outcome.bounces.size(), language),
                  SquareCount(static_cast<std::size_t>(outcome.squares), language));
}

}  // namespace lesson
