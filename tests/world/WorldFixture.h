/*
 * Builds and tears down the surroundings of a world test and gives helpers for moving server calls
 * through it. A call travels in two stages: running the event loop brings it from the hub's socket
 * into the world's queue, and a frame's update takes it out and applies it. Waiting alone
 * therefore applies nothing, which lets tests look at the queue in between. What the world posts
 * on the bus ends up in events, and message options also in boxes.
 */
#pragma once

#include "app/GameControl.h"
#include "core/events/OptionBase.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "registry/Constants.h"
#include "tests/support/TempDir.h"
#include "tests/support/Watched.h"
#include "tests/world/TestHubServer.h"
#include "world/RumWorld.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <gmock/gmock.h>
#include <memory>
#include <optional>

// A fresh registry, an engine stepped by hand (scenes are empty stand-ins), a world on a fake
// millisecond clock and a scripted hub; the bus events the world and the control post are
// recorded in order.
class WorldFixture : public ::testing::Test {
protected:
    // The registry comes first, because the world is built on its event bus and translations. The
    // listeners are registered before a test can connect, so no early event is missed.
    void SetUp() override
    {
        Constants::init({ .dataDir = dir.path(), .host = {} });
        Constants::i18n().Init(QStringLiteral("en"));
        Constants::updateAccessToken("token-1");
        for (const char* scene : { "Loading", "hall", "wallet", "GameScene" }) {
            QFile file(dir.file(QString::fromLatin1(scene) + QStringLiteral(".qml")));
            file.open(QIODevice::WriteOnly);
            file.write("import QtQuick\nItem {}\n");
        }
        engine::EngineOptions options;
        options.showWindow = false;
        // The closing slash matters: resolving a relative name against a URL without it would
        // replace the directory's own name.
        options.sceneBaseUrl = QUrl::fromLocalFile(dir.path() + QLatin1Char('/'));
        engine = std::make_unique<engine::Engine>(options);
        engine::Log::instance().clear();
        engine::Log::instance().setEcho(false);

        WorldOptions worldOptions;
        // Reads the member at each call, so a test moves the world's time by changing nowMs.
        worldOptions.nowMs = [this] { return nowMs; };
        worldOptions.hub.closeTimeout = std::chrono::milliseconds(1000);
        world = std::make_unique<RumWorld>(Constants::EventBus(), Constants::i18n(), worldOptions);

        for (const char* name : { "world_create", "world_destroy", "world_kick",
                 "world_disconnected", "world_reconnecting", "world_reconnected",
                 "world_connectError", "message_open", "question_open" }) {
            const QString event = QString::fromLatin1(name);
            Constants::EventBus().Register(
                event, EventListener(this, name, [this, name](const std::any& payload) {
                    // Built by appending: "x" + std::string trips a false -Wrestrict in g++ 12.
                    std::string entry = name;
                    // The pointer form of any_cast gives null on another type, so a payload of
                    // none of these types leaves the bare name. Entity 101 gives "world_create
                    // 101", an int reason 2 gives "world_kick 2".
                    if (const auto* entity = std::any_cast<std::shared_ptr<EntityBase>>(&payload))
                        entry.append(" ").append(std::to_string((*entity)->id()));
                    if (const int* reason = std::any_cast<int>(&payload))
                        entry.append(" ").append(std::to_string(*reason));
                    if (const auto* option = std::any_cast<OptionBase>(&payload)) {
                        entry.append(" ").append(option->message.toStdString());
                        boxes.push_back(*option);
                    }
                    events.push_back(entry);
                }));
        }
    }

    void TearDown() override
    {
        // The world goes before the engine, and both before the registry whose event bus the world
        // was given.
        GameControl::shutdown();
        world.reset();
        engine.reset();
        // Deferred deletions wait for an event loop, and none runs here, so they are delivered by
        // hand before the registry shuts down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        engine::Log::instance().setEcho(true);
        Constants::shutdown();
    }

    std::string hubUrl() const { return server.url().toString().toStdString(); }

    void connectWorld()
    {
        // A failed assertion leaves just this helper; the calling test carries on.
        const auto opened = watch(world->connect(hubUrl()));
        ASSERT_TRUE(TestHubServer::waitUntil([&] { return opened->finished; }));
        ASSERT_TRUE(*opened->value);
        ASSERT_TRUE(world->connected());
    }

    // Runs the event loop until `count` server calls wait in the world's queue.
    bool waitQueued(std::size_t count)
    {
        return TestHubServer::waitUntil([&] { return world->pendingMessages() >= count; });
    }

    // Sends the calls and applies them all, one frame each.
    void apply(const std::vector<std::pair<std::string, nlohmann::json>>& calls)
    {
        // Calls already waiting are added to the target: with 1 queued and 3 sent, the wait is for
        // 4.
        const std::size_t before = world->pendingMessages();
        server.callAll(calls);
        ASSERT_TRUE(waitQueued(before + calls.size()));
        while (world->pendingMessages() > 0)
            frame();
    }

    // One frame: the engine's clock and delays, then the world, as the scenes run it.
    void frame(double dt = 1.0 / 60)
    {
        engine->step(dt);
        world->update();
    }

    void frames(double seconds, double dt = 1.0 / 60)
    {
        // Adding 0.5 rounds to the nearest frame: 0.1 s at 1/60 gives 6.
        const int count = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < count; ++i)
            frame(dt);
    }

    bool logged(const QString& text) const { return engine::Log::instance().contains(text); }

    bool sawEvent(const std::string& entry) const
    {
        // Compares whole entries, so "world_create 1" does not match "world_create 101".
        return std::find(events.begin(), events.end(), entry) != events.end();
    }

    TempDir dir;
    TestHubServer server;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<RumWorld> world;
    std::int64_t nowMs = 1000;
    std::vector<std::string> events;
    std::vector<OptionBase> boxes;
};
