#include "OutcomeSentence.h"

namespace lesson {

std::string OutcomeSentence(const RuleOutcome& outcome, const words::FigureWords& figures) {
    return Format(figures.outcome, CornerName(outcome.corner, figures),
                  BounceCount(static_cast<std::size_t>(outcome.bounces), figures),
                  SquareCount(static_cast<std::size_t>(outcome.squares), figures));
}

}  // namespace lesson
