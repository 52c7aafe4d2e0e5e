#pragma once

#include "core/Config.h"
#include "net/HttpUtils.h"
#include "tests/net/RecordingServer.h"
#include "tests/net/TaskRunner.h"

#include <gmock/gmock.h>

// A recording server as the REST server, with the request headers' sources set to known values.
class HttpFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Config::baseUrl = server.origin().toStdString() + "/api";
        Config::accessToken.clear();
        Config::packageChannel = "talbrix0220";
        Config::appVersion = "11";
        Config::region = "Delhi";
        Config::city = "newdelhi";
        Config::country = "india";
        HttpUtils::setRequestCount(0);
        HttpUtils::SendTimeOutMs = 5000;
        server.setResponder([](const RecordedRequest&) {
            return CannedReply::json(R"({"succ":true,"code":0,"status":0,"msg":"ok"})");
        });
    }

    void TearDown() override { HttpUtils::SendTimeOutMs = 30000; }

    // Sends and waits for the reply text; the request must reach the server.
    TaskOutcome<std::string> send(std::string url, std::string method,
        std::optional<Params> query = std::nullopt, std::optional<Params> body = std::nullopt)
    {
        return runTask(
            HttpUtils::Send(std::move(url), std::move(method), std::move(query), std::move(body)));
    }

    const RecordedRequest& last() const { return server.requests().constLast(); }

    RecordingServer server;
};
