#pragma once

#include "sandbox/ApiRequest.h"

#include <QCoroTask>
#include <QHttpServerResponse>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

class HttpRouter;
class RequestOnce;
class Tokens;

// The REST operations under "/api": each one answers with the envelope
// {succ, code, status, data, msg}. An operation returns its `data`; throwing ApiError (or any
// other error) turns into a refusal, so no malformed request can end the process.
class RestApi {
public:
    using Operation = std::function<nlohmann::json(ApiRequest&)>;
    // An operation that waits for work off the main thread. Its request stays readable after
    // a suspension (ApiRequest keeps its own copy).
    using AsyncOperation = std::function<QCoro::Task<nlohmann::json>(ApiRequest&)>;
    enum class Access { Public, Player };

    // Operations that `once` covers are carried out once per request id.
    RestApi(HttpRouter& router, Tokens& tokens, RequestOnce& once);

    // `path` is relative to "/api/" ("user/profile/get").
    void get(const char* path, Access access, Operation operation);
    void post(const char* path, Access access, Operation operation);
    void postAsync(const char* path, Access access, AsyncOperation operation);

    static QByteArray envelope(
        bool succ, int code, int status, const nlohmann::json& data, const std::string& msg);

private:
    struct Call;
    void add(const char* path, const char* method, Access access, Operation operation);
    // Checks the method and the sign-in of `call`; throws the refusal.
    void admit(Call& call) const;
    static QHttpServerResponse answer(const Call& call, const nlohmann::json& data);
    static QHttpServerResponse refusal(const Call& call, std::exception_ptr error);
    static QCoro::Task<QHttpServerResponse> runAsync(
        std::shared_ptr<Call> call, AsyncOperation operation);

    HttpRouter& _router;
    Tokens& _tokens;
    RequestOnce& _once;
};
