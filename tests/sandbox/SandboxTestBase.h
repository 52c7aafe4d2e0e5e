#pragma once

#include "sandbox/Clock.h"
#include "sandbox/Sandbox.h"
#include "tests/support/TempDir.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A sandbox started in-process on 127.0.0.1, port 0, with a fresh database, and a small HTTP
// client that waits for each reply with a bounded timeout.
class SandboxTestBase : public ::testing::Test {
protected:
    using Json = nlohmann::json;
    using Query = std::vector<std::pair<std::string, std::string>>;

    struct Reply {
        int status = 0; // HTTP status, 0 when no reply came
        QByteArray contentType;
        QByteArray body;
    };

    static constexpr const char* Pin = "246810";

    void SetUp() override;
    void TearDown() override;

    // Settings of the sandbox the fixture starts (before SetUp runs it).
    virtual SandboxSettings settings() const;
    void restart(bool reset);

    // Raw HTTP against the sandbox; `path` starts with "/".
    Reply send(const QByteArray& verb, const std::string& path, const QByteArray& body = {},
        const std::string& token = {}, const QByteArray& contentType = "application/json");
    // A REST operation: the decoded envelope (a test failure when it is not JSON).
    Json api(const char* verb, const std::string& operation, const Query& query = {},
        const std::optional<Json>& body = std::nullopt, const std::string& token = {});
    Json get(const std::string& operation, const std::string& token, const Query& query = {})
    {
        return api("GET", operation, query, std::nullopt, token);
    }
    Json post(const std::string& operation, const std::string& token, const Json& body)
    {
        return api("POST", operation, {}, body, token);
    }

    // Registers `mobile` with the PIN flow; returns the access token.
    std::string signUp(const std::string& mobile, const std::string& password = "secret1");
    // A signed-up player whose mobile number, PAN and address are verified.
    std::string verifiedPlayer(const std::string& mobile);
    Json profile(const std::string& token) { return get("user/profile/get", token)["data"]; }

    TempDir _dir;
    std::unique_ptr<Sandbox> _sandbox;
    QNetworkAccessManager _nam;
};
