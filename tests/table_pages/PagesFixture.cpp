/*
 * Puts up the registry, a single points entry in the config and the pages for each test; the scene
 * goes down before the registry, because its pages were given the registry's world.
 */
#include "tests/table_pages/PagesFixture.h"

#include "core/Config.h"
#include "engine/Log.h"
#include "registry/Constants.h"
#include "world/RumWorld.h"

void PagesFixture::SetUp()
{
    engine::Log::instance().setEcho(false);
    Constants::init({ .dataDir = dir.path(), .host = {} });
    Constants::i18n().Init(QStringLiteral("en"));
    Config::gameConfig = {};
    IPointConfig points;
    points.mode = 33;
    points.service_fee = 0.1;
    Config::gameConfig.points_config.push_back(points);
    scene = std::make_unique<PagesScene>(Constants::world());
}

void PagesFixture::TearDown()
{
    scene.reset();
    Constants::shutdown();
    Config::gameConfig = {};
}
