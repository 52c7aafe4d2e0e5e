/*
 * Gives each API test a local server to talk to and a known starting state. SetUp points the
 * configuration at the server and empties the caches; a test then picks its reply with answerWith
 * or dropEveryRequest before it runs an operation.
 */
#pragma once

#include "api/GameApi.h"
#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/Config.h"
#include "tests/net/RecordingServer.h"
#include "tests/net/TaskRunner.h"

#include <gmock/gmock.h>

// A recording server as the REST server, fresh caches, and one canned reply for every request.
class ApiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The configuration and the caches are shared by the whole process, so they are set again
        // before every test; otherwise one test's records would leak into the next.
        Config::baseUrl = server.origin().toStdString() + "/api";
        Config::ipServiceHost = server.origin().toStdString();
        UserApi::userProfileCache.reset();
        UserApi::dailyActivity.reset();
        UserApi::messageCache.clear();
        WalletApi::userKycdocCache.reset();
        GameApi::onlineData.reset();
        answerWith(R"({"succ":true,"code":0,"status":0,"data":null,"msg":""})");
    }

    void answerWith(QByteArray body, int status = 200)
    {
        // The body and status are captured by value because the responder runs after this call has
        // returned.
        server.setResponder(
            [body, status](const RecordedRequest&) { return CannedReply::json(body, status); });
    }

    void dropEveryRequest()
    {
        server.setResponder([](const RecordedRequest&) { return CannedReply::dropped(); });
    }

    // Valid only once a request has arrived, as constLast needs a non-empty list.
    const RecordedRequest& last() const { return server.requests().constLast(); }

    RecordingServer server;
};
