/*
 * Registers three GET endpoints that gather their answers from the configuration, account,
 * activity, KYC and online-count objects. Only the lobby endpoint asks for a player, because it
 * answers for r.uid(). The handlers capture this object, which keeps references to the others, so
 * all of them must live as long as the API can be called.
 */
#include "sandbox/GameHandler.h"

#include "sandbox/Accounts.h"
#include "sandbox/Activities.h"
#include "sandbox/GameConfigStore.h"
#include "sandbox/Kyc.h"
#include "sandbox/OnlineCounts.h"
#include "sandbox/RestApi.h"

GameHandler::GameHandler(const GameConfigStore& config, Accounts& accounts, Activities& activities,
    Kyc& kyc, const OnlineCounts& online, WithdrawRates withdrawRates)
    : _config(config)
    , _accounts(accounts)
    , _activities(activities)
    , _kyc(kyc)
    , _online(online)
    , _withdrawRates(withdrawRates)
{
}

void GameHandler::install(RestApi& api)
{
    using Access = RestApi::Access;

    api.get("game/config/get", Access::Public, [this](ApiRequest& r) {
        nlohmann::json config = _config.gameConfig(r.origin());
        config["withdraw_tax_rate"] = _withdrawRates.tax;
        config["withdraw_commission_rate"] = _withdrawRates.commission;
        return config;
    });

    // The return type is spelled out because a lambda cannot deduce one from a braced list.
    api.get("game/lobby/info/get", Access::Player, [this](ApiRequest& r) -> nlohmann::json {
        nlohmann::json profile = _accounts.profile(r.uid(), r.origin());
        // Read this before the return below, which moves profile into the answer and leaves
        // nothing to look up.
        const bool neverDeposited = profile["total_deposit"].get<std::int64_t>() == 0;
        return {
            // The game hub is served on this same port.
            { "battleNode", r.origin().toStdString() },
            { "profile", std::move(profile) },
            { "activityList", _activities.list(r.uid()) },
            { "kycdoc", _kyc.record(r.uid()) },
            { "showRechargePrompt", neverDeposited },
            { "payMode", "CASH" },
        };
    });

    api.get(
        "game/online/data/get", Access::Public, [this](ApiRequest&) { return _online.snapshot(); });
}
