#pragma once

class Accounts;
class Database;
class Inbox;
class Pins;
class RestApi;
class Tokens;

// Sign-in, registration and password reset by PIN, token refresh.
class AuthHandler {
public:
    AuthHandler(Database& db, Accounts& accounts, Tokens& tokens, Pins& pins, Inbox& inbox);
    void install(RestApi& api);

private:
    Database& _db;
    Accounts& _accounts;
    Tokens& _tokens;
    Pins& _pins;
    Inbox& _inbox;
};
