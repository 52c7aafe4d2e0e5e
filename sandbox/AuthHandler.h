#pragma once

#include <QCoroTask>
#include <nlohmann/json.hpp>

class ApiRequest;
class Accounts;
class Inbox;
class PasswordHasher;
class Pins;
class RestApi;
class Tokens;

// Sign-in, registration and password reset by PIN, token refresh. Password hashes are computed
// by the PasswordHasher while other requests go on.
class AuthHandler {
public:
    AuthHandler(
        Accounts& accounts, Tokens& tokens, Pins& pins, Inbox& inbox, PasswordHasher& hasher);
    void install(RestApi& api);

private:
    QCoro::Task<nlohmann::json> signIn(ApiRequest& r);
    QCoro::Task<nlohmann::json> registerPlayer(ApiRequest& r);
    QCoro::Task<nlohmann::json> resetPassword(ApiRequest& r);

    Accounts& _accounts;
    Tokens& _tokens;
    Pins& _pins;
    Inbox& _inbox;
    PasswordHasher& _hasher;
};
