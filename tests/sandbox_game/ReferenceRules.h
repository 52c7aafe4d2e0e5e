#pragma once

#include <vector>

// An independent scoring of declared hands, written from the rules text (validity codes and
// the counting rule), to check the table's reports against.
namespace ReferenceRules {

using Cards = std::vector<int>;
using Groups = std::vector<Cards>;

bool wild(int card, int joker);
// 0 all wild, 1 pure sequence, 2 sequence, 3 set, 4 invalid.
int validCode(const Cards& group, int joker);
// Points of an arranged hand, at most 80.
int handPoints(const Groups& groups, int joker);
// 20 before the third turn, 40 on the third and fourth, 80 after.
int dropScore(int turn);

} // namespace ReferenceRules
