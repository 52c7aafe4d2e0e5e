/*
 * Coroutines that make a new player on the local backend and bring him onto the game hub. The
 * token from the sign-up is what the hub login takes, so signUpOnSandbox() comes before joinHub().
 */
#include "app/SandboxSignUp.h"

#include "api/UserApi.h"
#include "core/Config.h"
#include "sandbox/Ledger.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Tokens.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

QCoro::Task<SandboxAccount> signUpOnSandbox(
    Sandbox& sandbox, std::string mobile, std::int64_t deposit)
{
    // Each awaited task in a named variable: g++ 12 mishandles temporaries around co_await.
    SandboxAccount account;
    auto sent = UserApi::sendOtp(std::move(mobile));
    const auto pin = co_await std::move(sent);
    // The error is set on each early return, so callers need to test only `error`, not the token.
    if (!pin.succ || !pin.data) {
        account.error = u"no PIN was sent: "_s + QString::fromStdString(pin.msg);
        co_return account;
    }
    auto login
        = UserApi::pinLogin(sandbox.settings().pin.toStdString(), "secret1", pin.data->pinId);
    const auto joined = co_await std::move(login);
    if (!joined.succ || !joined.data) {
        account.error = u"the sign-up was refused: "_s + QString::fromStdString(joined.msg);
        co_return account;
    }
    account.error.clear();
    account.token = joined.data->token;
    // The uid comes from the backend's own token table; it stays 0 if the token is not found
    // there.
    account.uid = sandbox.tokens().resolve(account.token).value_or(0);
    // A deposit of zero or less writes no ledger entry.
    if (deposit > 0) {
        Ledger::Entry entry;
        entry.uid = account.uid;
        entry.reason = Ledger::Deposit;
        entry.deposit = deposit;
        sandbox.ledger().record(entry, true);
    }
    co_return account;
}

QCoro::Task<bool> joinHub(RumWorld& world, std::string token)
{
    std::string url = Config::battleNode + "/pvp/battle";
    const bool opened = co_await world.connect(std::move(url));
    if (!opened)
        co_return false;
    const int signedIn = co_await world.login(std::move(token));
    // A login result of 0 means signed in; other codes are reduced to false.
    co_return signedIn == 0;
}
