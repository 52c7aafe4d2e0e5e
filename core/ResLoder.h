#pragma once

#include "core/SceneData.h"

#include <QString>
#include <optional>
#include <string>

// Scene switching with its hand-over record: the next scene reads what the last loadScene left.
class ResLoder {
public:
    ResLoder() = delete;

    // Remembers `opts` for the next scene, applies the orientation code (0 unchanged,
    // 1 landscape-left, 2 portrait) and loads `name` at the start of the next frame.
    static void loadScene(
        const QString& name, int orientation = 0, std::optional<SceneData> opts = std::nullopt);
    // The wallet scene on its `page` ("balance", "recharge", "withdraw", ...).
    static void loadWallet(const std::string& page, int orientation = 0);
    // The wallet scene on its deposit page, where every "add cash" leads.
    static void loadRecharge(int orientation = 0);
    static void changeLand();
    static void changeLand1();
    static void changePortrait();

    static const std::optional<SceneData>& loadOpts() { return _loadOpts; }

private:
    static inline std::optional<SceneData> _loadOpts;
};
