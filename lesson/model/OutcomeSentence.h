// How a run ended, in one sentence of the pupils' words: said on the page
// when the ball stops, for a pupil who cannot see the corner.
#pragma once

#include <string>

#include "FigureNames.h"
#include "Rule.h"

namespace lesson {

// "左上の角に着きました。はね返り 3 回、通ったます目 6 こ。"
std::string OutcomeSentence(const RuleOutcome& outcome, const words::FigureWords& figures);
// The walls a path bounced off, in order, and how often each, those never
// hit left out: "はね返ったかべは、上、右、下（上 1 回、右 1 回、下 1 回）。";
// "" where it bounced off none.
std::string PathSentence(const TableOutcome& table, const words::FigureWords& figures);

}  // namespace lesson
