// The pattern the lesson leads to, as a rule of the two sides alone: with g
// their greatest common divisor, a = W / g and b = H / g, the ball bounces
// a + b − 2 times, b / 2 of them off the right wall, ends on the top wall
// when a is odd (else the bottom) and on the right wall when b is odd (else
// the left), and crosses lcm(W, H) squares.
// It holds for tables of any size, far beyond those the model can step
// through; the tests hold it against the model on every table up to 20 × 20.
#pragma once

#include "TableOutcome.h"

namespace lesson {

struct RuleOutcome {
    long width, height;
    long gcd, lcm;
    long a, b;  // width / gcd, height / gcd
    Corner corner;
    long bounces;
    long beeps;  // while the ball moves: one a bounce, and a second at the right wall
    long squares;
};

RuleOutcome ByTheRule(long width, long height);

}  // namespace lesson
