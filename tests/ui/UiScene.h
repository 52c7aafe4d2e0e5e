#pragma once

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/testing/Testing.h"

#include <QString>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

// The ui tests' scene (qml/pages.qml) loaded offscreen in an engine of its own, one frame
// stepped, with a quiet log.
class UiScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::instance().setEcho(false);
        engine::Log::instance().clear();
        engine::EngineOptions options;
        options.sceneBaseUrl = QUrl::fromLocalFile(QStringLiteral(UI_TEST_QML_DIR));
        engine = std::make_unique<engine::Engine>(options);
        engine->loadScene(QStringLiteral("pages"));
        engine::testing::stepFrames(1);
        root = engine->sceneRoot();
    }
    void TearDown() override { engine.reset(); }

    std::unique_ptr<engine::Engine> engine;
    engine::Node root;
};
