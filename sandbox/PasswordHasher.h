#pragma once

#include <QCoroTask>
#include <QThreadPool>
#include <memory>
#include <string>

// Password hashing and checking off the main thread: an Argon2id computation takes a noticeable
// fraction of a second, during which the main thread keeps serving requests and running the
// tables' timers. Only the computation runs on the worker threads; the coroutine resumes on
// the main thread. A check still running when the hasher goes away ends in an exception, so
// that nothing after it touches what is gone.
class PasswordHasher {
public:
    PasswordHasher();
    ~PasswordHasher();
    PasswordHasher(const PasswordHasher&) = delete;
    PasswordHasher& operator=(const PasswordHasher&) = delete;

    // The Argon2id string of `password`.
    QCoro::Task<std::string> hash(std::string password);
    // Whether `password` matches the Argon2id string `hash`.
    QCoro::Task<bool> matches(std::string hash, std::string password);

    // Hashes and checks asked for and not finished yet.
    int running() const { return _running; }
    // The worker threads; a test may hold them to see requests wait for a check.
    QThreadPool& threads() { return _threads; }

private:
    QThreadPool _threads;
    int _running = 0;
    std::shared_ptr<char> _life = std::make_shared<char>();
};
