#pragma once

#include <QString>
#include <vector>

// Cards as a person reads them: "7♥", "10♠", "A♦", "printed joker"; lists joined by spaces.
namespace autoplay {

QString cardName(int code);
QString cardNames(const std::vector<int>& codes);
QString groupNames(const std::vector<std::vector<int>>& groups);

} // namespace autoplay
