#include "core/ResLoder.h"

#include "engine/Engine.h"

#include <stdexcept>

namespace {

engine::Engine& currentEngine()
{
    auto* engine = engine::Engine::current();
    if (!engine)
        throw std::logic_error("ResLoder used without an engine");
    return *engine;
}

} // namespace

void ResLoder::loadScene(const QString& name, int orientation, std::optional<SceneData> opts)
{
    _loadOpts = std::move(opts);
    if (orientation == 1)
        changeLand1();
    else if (orientation == 2)
        changePortrait();
    currentEngine().loadScene(name);
}

void ResLoder::loadWallet(const std::string& page, int orientation)
{
    SceneData data;
    data.page = page;
    loadScene(QStringLiteral("wallet"), orientation, data);
}

void ResLoder::loadRecharge(int orientation)
{
    loadWallet("recharge", orientation);
}

void ResLoder::changeLand()
{
    currentEngine().setOrientation(engine::Orientation::LandscapeAuto);
}

void ResLoder::changeLand1()
{
    currentEngine().setOrientation(engine::Orientation::LandscapeLeft);
}

void ResLoder::changePortrait()
{
    currentEngine().setOrientation(engine::Orientation::Portrait);
}
