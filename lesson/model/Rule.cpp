/*
 * Works out a run's end from the two sides by arithmetic alone, without stepping the ball.
 */
#include "Rule.h"

#include <numeric>

namespace lesson {

RuleOutcome ByTheRule(long width, long height) {
    RuleOutcome r{};
    r.width = width;
    r.height = height;
    r.gcd = std::gcd(width, height);
    // Divided first, so that no product exceeds the result: 6 and 4 give 6 / 2 * 4 = 12.
    r.lcm = width / r.gcd * height;
    r.a = width / r.gcd;
    r.b = height / r.gcd;
    const bool top = r.a % 2 == 1, right = r.b % 2 == 1;
    r.corner = top ? (right ? Corner::TopRight : Corner::TopLeft)
                   : (right ? Corner::BottomRight : Corner::BottomLeft);
    r.bounces = r.a + r.b - 2;
    r.beeps = r.bounces + r.b / 2;
    r.squares = r.lcm;
    return r;
}

}  // namespace lesson
