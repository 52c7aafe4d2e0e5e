#pragma once

#include "rules/RumAlgorithm.h"
#include "world/RumWorld.h"

#include <QCoroTask>
#include <memory>
#include <string>
#include <vector>

class Sandbox;

// One player at the table through the client's world layer only: he sees the game as the
// replicated room and avatars, and sends the client's invocations. He plays sensibly (draws
// from the closed deck, finishes when the smart arrangement allows it, otherwise discards the
// card that leaves the fewest points and syncs his arrangement) and checks, at every step,
// that the hand his client holds is the one the server deals with him.
class PlayClient {
public:
    enum Style {
        Plays,
        Drops, // drops every deal at his first turn
    };
    // One deal as this player saw it: its joker, the finish and declarations, the report.
    struct Deal {
        int joker = 0;
        std::vector<std::pair<int, RumAlgorithm::PackList>> shown; // avatar id, groups
        std::vector<BattleResult> report;
        std::map<int, int> bState; // avatar id -> b_state when the report came
        std::map<int, int> turns; // avatar id -> turn when the report came
        std::string gameId; // as the result page shows it: room id and the deal's start
    };

    PlayClient(Sandbox& sandbox, std::string token, int uid, Style style = Plays);
    // `sandbox` none: a server in another process, whose hands are not checked. `options`
    // set up the world's hub connections.
    PlayClient(Sandbox* sandbox, std::string token, int uid, Style style, WorldOptions options);
    ~PlayClient();

    // Opens the hub connection and signs in; false when either fails.
    QCoro::Task<bool> signIn();
    // Drains the world's queue, checks the hand, and makes the next move when one is due.
    void step();
    // Starts an invocation; its completion is awaited by the next steps.
    void send(QCoro::Task<int> invocation, const std::string& what);
    bool idle() const { return !_pending; }

    RumWorld& world() { return *_world; }
    // The arrangement last synced with the table.
    const RumAlgorithm::PackList& synced() const { return _synced; }
    int uid() const { return _uid; }
    const std::string& token() const { return _token; }

    bool autoPlay = true; // plays his turns and gets ready by himself
    int readies = 1000; // how many times more he gets ready when the table waits for it
    std::vector<Deal> deals; // every deal reported to him, in order
    std::vector<BattleResult> result; // the series result, once it came
    std::vector<std::string> faults; // what the client saw that the server did not say
    std::vector<std::string> refused; // invocations answered -1
    int moves = 0; // draws and discards made
    int signIns = 0; // sign-ins after a reconnect
    int avatarId = 0; // the own avatar's id at the last table

private:
    struct Pending;

    void watchRoom();
    void checkHand();
    void act();
    void playTurn();
    std::vector<int> serverHand() const;
    void fault(const std::string& what);

    Sandbox* _sandbox;
    std::string _token;
    int _uid;
    Style _style;
    std::unique_ptr<RumWorld> _world;
    std::shared_ptr<Pending> _pending;
    std::shared_ptr<RegularRoom> _watched;
    std::shared_ptr<Avatar> _watchedAvatar;
    Deal _deal;
    bool _signedIn = false;
    // After a draw or a discard: the hand size the client must hold once the answer is in.
    int _expectCards = 0;
    RumAlgorithm _rules;
    RumAlgorithm::PackList _synced;
};
