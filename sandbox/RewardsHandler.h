#pragma once

class Activities;
class Inbox;
class RestApi;

// Inbox messages and activity rewards (the daily bonus).
class RewardsHandler {
public:
    RewardsHandler(Inbox& inbox, Activities& activities);
    void install(RestApi& api);

private:
    Inbox& _inbox;
    Activities& _activities;
};
