#pragma once

#include "tests/support/SceneFixture.h"

#include <QString>
#include <string>
#include <vector>

// The sign-in scene as the app builds it: a fresh registry on a temporary data folder, the
// local backend on 127.0.0.1 (port 0, fresh database, PIN code 123456) as the REST server, a
// geolocation in an allowed Indian state, and the real "login" scene loaded offscreen.
class LoginFixture : public SceneFixture {
protected:
    static constexpr const char* pin = "123456";

    void SetUp() override;
    void TearDown() override;

    // Loads "login" through the engine with the app's scene set-up, and builds it.
    void loadLogin();
    // Builds every page of the scene that is not built yet (each is made when first opened),
    // for checks that must see all of them.
    void buildAllPages() const;
    // Steps frames until the PIN cool-down is down to `remaining` seconds.
    void stepUntil(float remaining);

    void click(const QString& path);

    // A player registered on the backend ("91" + ten digits).
    void addPlayer(const std::string& mobileNo, const std::string& password);
    bool hasPlayer(const std::string& mobileNo);
    QString sceneName() const { return engine->sceneName(); }
};
