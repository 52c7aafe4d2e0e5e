#pragma once

#include <QSet>
#include <QString>
#include <vector>

struct PlayerContext;

// Lays the hand out in the given groups through the screen: the cards of each group are tapped
// and grouped with the group button, one meld after another. Cards outside `groups` stay where
// they are.
class Arranger {
public:
    void start(std::vector<std::vector<int>> groups);
    bool active() const { return _next < _groups.size(); }
    // Makes the next gesture; false when there is nothing left to do.
    bool step(PlayerContext& context);

private:
    std::vector<std::vector<int>> _groups;
    std::size_t _next = 0;
    QSet<QString> _placed; // the cards' elements already grouped
};
