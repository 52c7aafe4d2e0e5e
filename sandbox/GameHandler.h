#pragma once

class Accounts;
class Activities;
class GameConfigStore;
class Kyc;
class OnlineCounts;
class RestApi;

// Configuration, lobby information and online counts. The configuration also names the
// withdrawal's tax and commission rates, so that the app can show what reaches the account
// before a withdrawal is sent.
class GameHandler {
public:
    struct WithdrawRates {
        double tax = 0;
        double commission = 0;
    };
    GameHandler(const GameConfigStore& config, Accounts& accounts, Activities& activities, Kyc& kyc,
        const OnlineCounts& online, WithdrawRates withdrawRates);
    void install(RestApi& api);

private:
    const GameConfigStore& _config;
    Accounts& _accounts;
    Activities& _activities;
    Kyc& _kyc;
    const OnlineCounts& _online;
    WithdrawRates _withdrawRates;
};
