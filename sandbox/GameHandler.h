#pragma once

class Accounts;
class Activities;
class GameConfigStore;
class Kyc;
class OnlineCounts;
class RestApi;

// Configuration, lobby information and online counts.
class GameHandler {
public:
    GameHandler(const GameConfigStore& config, Accounts& accounts, Activities& activities, Kyc& kyc,
        const OnlineCounts& online);
    void install(RestApi& api);

private:
    const GameConfigStore& _config;
    Accounts& _accounts;
    Activities& _activities;
    Kyc& _kyc;
    const OnlineCounts& _online;
};
