#pragma once

#include "engine/Engine.h"
#include "sandbox/Sandbox.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

// The whole app against the local backend: a fresh backend on 127.0.0.1 (port 0) that the app's
// REST and geolocation addresses point at, and the phone's data folder. Each test launches the
// app itself; quitApp() ends it like a process exit, and runs again at tear-down.
class AppSessionFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual void quitApp() = 0;

    TempDir backendDir;
    TempDir phoneDir;
    std::unique_ptr<Sandbox> sandbox;
    std::unique_ptr<engine::Engine> engine;
};
