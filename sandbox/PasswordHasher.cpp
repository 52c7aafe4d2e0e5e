#include "sandbox/PasswordHasher.h"

#include "sandbox/Crypto.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <sodium.h>
#include <stdexcept>

namespace {

// Each computation holds 64 MiB; two at a time keep memory bounded under a flood of sign-ins.
constexpr int kThreads = 2;

void wipe(std::string& secret)
{
    sodium_memzero(secret.data(), secret.size());
}

// Runs `work` on `threads`; the future ends with its result or its exception.
template <class T, class Work> QFuture<T> runOn(QThreadPool& threads, Work work)
{
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    threads.start([promise, work = std::move(work)]() mutable {
        try {
            promise->addResult(work());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

// Built outside the coroutines: g++ 12 mis-builds a lambda that moves a coroutine's parameter
// into its capture.
QFuture<std::string> startHash(QThreadPool& threads, std::string password)
{
    return runOn<std::string>(threads, [secret = std::move(password)]() mutable {
        std::string out = Crypto::hashPassword(secret);
        wipe(secret);
        return out;
    });
}

QFuture<bool> startCheck(QThreadPool& threads, std::string hash, std::string password)
{
    return runOn<bool>(threads, [hash = std::move(hash), secret = std::move(password)]() mutable {
        const bool ok = Crypto::verifyPassword(hash, secret);
        wipe(secret);
        return ok;
    });
}

void checkAlive(const std::weak_ptr<char>& life)
{
    if (life.expired())
        throw std::runtime_error("the server stopped during a password check");
}

} // namespace

PasswordHasher::PasswordHasher()
{
    _threads.setMaxThreadCount(kThreads);
}

PasswordHasher::~PasswordHasher()
{
    _life.reset();
    _threads.waitForDone();
}

QCoro::Task<std::string> PasswordHasher::hash(std::string password)
{
    const std::weak_ptr<char> life = _life;
    QFuture<std::string> pending = startHash(_threads, std::move(password));
    ++_running;
    std::string result = co_await pending;
    checkAlive(life);
    --_running;
    co_return result;
}

QCoro::Task<bool> PasswordHasher::matches(std::string hash, std::string password)
{
    const std::weak_ptr<char> life = _life;
    QFuture<bool> pending = startCheck(_threads, std::move(hash), std::move(password));
    ++_running;
    const bool result = co_await pending;
    checkAlive(life);
    --_running;
    co_return result;
}
