#pragma once

#include "autoplay/Arranger.h"

#include <QString>
#include <vector>

struct PlayerContext;

// Plays at the table from what the screen shows: draws from the pile that helps, discards the
// card the rules engine values least, finishes on the finish slot once the rest is a valid
// hand, declares after another player's finish, drops a hopeless first hand, and goes on from
// the result and total pages until the games asked for are played.
class TablePlayer {
public:
    void tick(PlayerContext& context);
    int gamesPlayed() const { return _games; }

private:
    bool answerBoxes(PlayerContext& c);
    bool onTotalPage(PlayerContext& c);
    bool onResultPage(PlayerContext& c);
    bool declare(PlayerContext& c);
    // A pool player whose total reached the pool's limit is out of a series that goes on.
    bool eliminated(PlayerContext& c) const;
    bool turn(PlayerContext& c);
    void draw(PlayerContext& c, const std::vector<int>& hand);
    void discard(PlayerContext& c, const std::vector<int>& hand);
    void reportResult(PlayerContext& c);
    void endGame(PlayerContext& c, const QString& continuePath, const QString& what);

    Arranger _arranger;
    int _games = 0;
    int _deals = 0;
    int _dealsAtTotal = -1; // the deals seen when the last total page was counted
    bool _inDeal = false;
    bool _drew = false; // drawn at least once this deal
    bool _reported = false; // this deal's result has been printed
    bool _totalShown = false;
    bool _leaving = false; // out of the pool, on the way to the lobby
    bool _out = false; // finished, declared or dropped: nothing to do until the result
    int _finishCard = 0; // the card to put on the finish slot once the hand is arranged
    bool _declaring = false;
    int _arrangeTries = 0;
    double _finishAt = -1; // frame time of the finish, until the server takes it
    bool _noFinish = false; // this turn discards even with a finished hand
    double _expectQuestionUntil = -1;
    double _drawAt = -1; // frame time of the last draw, until the card is in the hand
    bool _drewOpen = false;
    int _taken = 0; // the card the last draw brought
    std::vector<int> _before; // the hand before the last draw
    bool _awaitTurnEnd = false; // the last discard's turn has not been seen to pass yet
    int _discarded = 0; // the card the last discard put on the open pile
    double _discardedAt = -1; // real time of the last discard
    double _discardAt = -1; // frame time of the last discard, until the hand holds 13
    int _discardTries = 0; // discards made since the hand last held 13 cards
    QString _layout; // the hand's places at the last look, while a deal is being shown
    std::vector<int> _endedHand; // the last deal's cards at its result, sorted
    double _dealSeen = -1;
};
