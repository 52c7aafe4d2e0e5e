/*
 * Gives each test its own sandbox backend and points the app's Config at it; tear-down quits the
 * app before it resets the session values in Config, which outlive a test.
 */
#include "tests/e2e/AppSessionFixture.h"

#include "core/Config.h"
#include "sandbox/SandboxSettings.h"

void AppSessionFixture::SetUp()
{
    SandboxSettings settings;
    settings.port = 0;
    settings.db = backendDir.file(QStringLiteral("sandbox.db"));
    settings.reset = true;
    sandbox = std::make_unique<Sandbox>(settings);
    ASSERT_NE(sandbox->start(), 0);
    // Port 0 leaves the choice of port to the system, so the origin is read after start().
    const std::string origin = sandbox->origin().toStdString();
    Config::baseUrl = origin + "/api";
    Config::ipServiceHost = origin;
}

void AppSessionFixture::TearDown()
{
    quitApp();
    Config::accessToken.clear();
    Config::country.clear();
    Config::region.clear();
    Config::register_ = false;
    Config::otpTimer = 0;
}
