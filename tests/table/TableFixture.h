#pragma once

#include "autoplay/ScreenReader.h"
#include "rules/RumAlgorithm.h"
#include "sandbox/SandboxSettings.h"
#include "tests/support/SceneFixture.h"

#include <QCoroTask>
#include <QPointF>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameScene;

inline const QString kClosed = QStringLiteral("view_table/deck_close");
inline const QString kOpen = QStringLiteral("view_table/deck_open");
inline const QString kFinish = QStringLiteral("view_table/slot_finish");
class TableView;

// The game scene as a player meets it: a fresh registry, the local backend on 127.0.0.1 with
// short timers and a fixed seed, a player signed up through the REST API and signed in on the
// game hub, a table asked for with "findRoom", and the real "GameScene" loaded offscreen when
// the world creates the room (the way the lobby enters it). Everything the tests do goes
// through real mouse events on the elements' places and stepped frames; what the screen shows
// is read the way the built-in player reads it (ScreenReader).
class TableFixture : public SceneFixture {
public:
    // One card of the hand as the screen shows it.
    struct ShownCard {
        int code = 0;
        engine::Node node;
        QPointF at; // canvas position of its centre
    };

protected:
    void SetUp() override;
    void TearDown() override;
    // Settings of the backend before it starts (short timers by default).
    virtual void adjust(SandboxSettings& settings) { (void)settings; }

    // Signs up a new player and signs him in on the hub; returns false on failure.
    bool signIn(const std::string& mobile);
    // Asks for a table and loads the scene once the room exists.
    bool enterTable(int type, int mode);
    // Loads the game scene (with or without a room) and waits for its controller.
    bool loadScene();
    // Connects and signs in again on a new connection (a restart of the game connection).
    bool reconnect();

    // Between two frames of waitFor: the events, and the world's queue while no scene drains it.
    void waitForEvents() override;
    void frames(int count);
    template <class T> T finished(QCoro::Task<T> task);

    GameScene* scene() const;
    TableView* table() const;
    ScreenReader screen() const { return ScreenReader(*engine); }

    // --- what the screen shows
    // The hand's cards, left to right.
    std::vector<ShownCard> hand() const;
    // The hand grouped the way it is laid out (a gap wider than a card's step starts a group).
    RumAlgorithm::PackList shownGroups() const;
    // The open pile's top card as shown (0 for a back).
    int shownOpenTop() const;
    bool myTurn() const;
    // Waits until the deal has been shown and the hand is laid out.
    bool waitForHand();
    // The hand holds `size` cards, every one of them known.
    bool handKnown(std::size_t size) const;
    // Draws from `deck` through the screen and waits until the server has named the card.
    bool draw(const QString& deck);
    // Presses the closed deck and drags its card toward the open pile, holding it there until
    // the server has named it; the card, or 0 when it was not named in time.
    int holdDrawn();
    // Releases the held card: on the open pile (a throw; waits until it has landed), or over
    // the hand's end (waits until it is placed).
    bool throwHeld();
    bool keepHeld();
    // Draws from the closed deck and throws the card on the open pile in the same drag.
    bool drawAndThrow() { return holdDrawn() != 0 && throwHeld(); }
    // Waits for the player's turn with 13 cards; false when the deal ended first.
    bool waitForMyTurn();
    // Discards the card a sensible player would, by a drag to the open pile.
    void discardBest();
    std::vector<int> shownCodes() const;
    // The arrangement the server keeps for the player.
    RumAlgorithm::PackList sandboxArrangement() const;

    // --- what the player does
    void tapCard(const ShownCard& card);
    // Presses a card at its visible part and moves it to `to`, releasing there.
    void dragCard(const ShownCard& card, QPointF to);
    // Presses a deck and releases over the hand's end.
    void drawFrom(const QString& deckPath);
    QPointF canvasOf(const QString& path) const;
    void clickButton(const QString& path);
    // Lets the hand settle (cards slide to their slots).
    void settle(int count = 40);

    RumAlgorithm rules;
    SandboxSettings settings;
    std::string token;
    int uid = 0;
};

template <class T>
QCoro::Task<> storeResult(QCoro::Task<T> task, std::shared_ptr<std::optional<T>> out)
{
    *out = co_await std::move(task);
}

template <class T> T TableFixture::finished(QCoro::Task<T> task)
{
    auto out = std::make_shared<std::optional<T>>();
    storeResult(std::move(task), out);
    waitFor([&] { return out->has_value(); }, 10000);
    EXPECT_TRUE(out->has_value()) << "a request did not finish";
    return out->value_or(T {});
}
