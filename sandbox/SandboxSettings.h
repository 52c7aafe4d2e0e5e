#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What one sandbox run is configured with: command line options, optionally preceded by an ini
// file (`--settings FILE`, same keys without the dashes). The command line wins over the file.
struct SandboxSettings {
    quint16 port = 8765; // 0 picks a free port
    QString db = QStringLiteral("sandbox.db");
    bool reset = false; // start from an empty database
    bool allowGrant = false; // answer "sandbox/grant": money on the caller's account, for tests
    QString pin = QStringLiteral("123456"); // the code every "sent" PIN carries
    QString country = QStringLiteral("India");
    QString region = QStringLiteral("Maharashtra");
    QString city = QStringLiteral("Mumbai");
    int kycDelay = 5; // seconds from "under review" (101) to "verified" (200)
    int withdrawDelay = 10; // seconds from a pending withdrawal to a completed one
    int withdrawLimit = 3; // withdrawals allowed per India day
    double withdrawTaxRate = 0.3; // share of a withdrawal withheld as tax
    double withdrawCommissionRate = 0.02; // share of a withdrawal charged as commission
    quint32 seed = 1; // seed of the made-up online counts and of the game hub's bots
    // Game hub, in seconds (fractions allowed).
    double botWait = 3.0; // from a table's creation to bots taking its free seats
    double pingInterval = 15.0; // a ping goes to a client after this long without sending
    double clientTimeout = 30.0; // a client silent for this long is disconnected
    double handshakeTimeout = 15.0; // from the socket's opening to the client's handshake
    double seatHold = 30.0; // how long a disconnected player keeps a seat between games
    // Game tables, in seconds (fractions allowed).
    double turnTime = 30.0; // a player's turn
    double declareTime = 30.0; // the declaration phase after a finish
    double countDown = 10.0; // before a deal starts, and between the deals of a series
    double dealTime = 9.0; // added to a deal's first turn while the clients show toss and deal
    double dealTimeNoToss = 4.0; // the same for a deal without a toss
    double thinkMin = 1.5; // a bot's think time is drawn between these
    double thinkMax = 4.0;
    double offlinePlay = 5.0; // an offline player's move is made for him after this
    int maxTimeouts = 3; // turns in a row played for a player before he is dropped
    // Share in percent of the bots' moves weighed with the proven best arrangement (the rest
    // use the greedy smart sort): 0 plays as loosely as the sort button, 100 never misses a
    // finish or a cheaper grouping; the middle keeps practice tables beatable.
    int botSkill = 50;
    // HTTP connections and requests.
    int maxBody = 1024 * 1024; // bytes of a request body; a larger one is refused (413)
    double idleTimeout = 30.0; // seconds before an idle connection is closed
    double headTimeout = 10.0; // seconds a request's head may take to arrive whole
    int connectionsPerAddress = 128; // open connections one address may hold
    int pinsPerMinute = 30; // PINs sent per minute, all numbers together

    // Parses `args` (args[0] is the program name). On failure returns none and sets `error`
    // (for --help / --version the text to print, with `exitNow` set).
    static std::optional<SandboxSettings> parse(
        const QStringList& args, QString* error, bool* exitNow = nullptr);
};
