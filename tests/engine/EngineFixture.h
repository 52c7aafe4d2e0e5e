#pragma once

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/testing/Testing.h"

#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

// A fresh engine per test, loading scenes from tests/engine/qml/.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::instance().clear();
        engine::Log::instance().setEcho(false);
        engine::EngineOptions options;
        options.sceneBaseUrl = QUrl::fromLocalFile(QStringLiteral(ENGINE_TEST_QML_DIR));
        engine = std::make_unique<engine::Engine>(options);
    }
    void TearDown() override { engine.reset(); }

    // Loads a fixture scene and runs the frame that builds it.
    engine::Node load(const QString& name)
    {
        engine->loadScene(name);
        engine::testing::stepFrames(1);
        return engine->sceneRoot();
    }

    static bool logged(const QString& text) { return engine::Log::instance().contains(text); }

    std::unique_ptr<engine::Engine> engine;
};

// An engine with the "nodes" fixture scene loaded; `root` is its root element.
class NodesFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        root = load(QStringLiteral("nodes"));
        ASSERT_TRUE(root);
    }
    engine::Node root;
};

// Counts live copies; passed by value into a coroutine it lives exactly as long as the frame.
struct FrameCounter {
    static inline int live = 0;
    FrameCounter() { ++live; }
    FrameCounter(const FrameCounter&) { ++live; }
    ~FrameCounter() { --live; }
};
