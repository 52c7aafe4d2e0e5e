#pragma once

#include "sandbox/RestApi.h"

#include <set>
#include <string>

class Database;

// Carries out a money-moving request once per player and request id. The client gives each
// such request a fresh id in "x-request-id"; a request that arrives again with the same id
// (a transport resend, a retry after a lost reply) gets the first outcome, its data and
// message or its refusal, without running again. The outcome is stored in the same
// transaction as the operation's own changes, so it survives a restart exactly when they do.
// Requests without the header run as before.
class RequestOnce {
public:
    explicit RequestOnce(Database& db);

    // Whether the operation at `path` (relative to "/api/") moves money.
    bool covers(const std::string& path) const;
    // `operation` guarded by the request id; it runs after the player is known.
    RestApi::Operation guard(RestApi::Operation operation);

    static constexpr const char* header = "x-request-id";

private:
    nlohmann::json run(ApiRequest& request, const RestApi::Operation& operation);
    void store(int uid, const std::string& id, const std::string& fingerprint, bool succ,
        const nlohmann::json& data, const std::string& msg, int kind);

    Database& _db;
    std::set<std::string> _paths;
};
