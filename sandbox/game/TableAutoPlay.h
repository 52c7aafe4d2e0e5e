#pragma once

#include <cstdint>

struct TableContext;
struct TableSeat;
class BotBrain;
class DealFlow;
class TableSeating;

// The moves nobody sends: bots getting ready, playing and declaring after a think time, and
// offline players whose moves the table makes after a grace time. After every step `plan`
// notes, per seat, when its next move is due; a plan stays put until the seat's situation
// changes, so planning repeatedly costs nothing and draws no chance, and one situation gets
// one move at most.
class TableAutoPlay {
public:
    TableAutoPlay(TableContext& table, TableSeating& seating, DealFlow& deal, BotBrain& brain)
        : _table(table)
        , _seating(seating)
        , _deal(deal)
        , _brain(brain)
    {
    }

    void plan();
    // When the next move is due; negative when none is.
    double nextMove() const;
    // Makes the earliest due move.
    void moveNext();

private:
    enum Kind { Nothing, Ready, Turn, Declare };

    Kind due(const TableSeat& seat) const;
    std::uint64_t key(const TableSeat& seat, Kind kind) const;
    void playBot(TableSeat& seat);

    TableContext& _table;
    TableSeating& _seating;
    DealFlow& _deal;
    BotBrain& _brain;
};
