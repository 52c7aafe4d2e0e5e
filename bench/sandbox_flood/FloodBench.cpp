// Runs an in-process sandbox on 127.0.0.1 and prints:
// - the median and worst time of a configuration request while N sign-ins with a wrong
//   password are in flight, for each N of a list;
// - the resident memory before and after a 256 MB upload, and the upload's answer.
//
//   sandbox_flood_bench [--signins 0,20,100]
#include "sandbox/Accounts.h"
#include "sandbox/HttpRouter.h"
#include "sandbox/PasswordHasher.h"
#include "sandbox/Sandbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The condition is tested before the clock, so one that already holds returns true at once. It
// runs on every round and may do work of its own, as the upload's does.
bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        // Replies and sockets on this thread advance only while its events are processed. The 5 ms
        // caps one round; with nothing pending the call returns sooner, so the loop polls without
        // sleeping.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line "VmRSS:   52340 kB" loses its first six characters, is trimmed to "52340 kB" and
    // gives 52340. The result is -1 when the file or the line is missing.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

QNetworkReply* post(QNetworkAccessManager& nam, const QString& url, const QByteArray& body)
{
    QNetworkRequest request { QUrl(url) };
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    return nam.post(request, body);
}

// Milliseconds of one GET, answered while everything else keeps running.
double timedGet(QNetworkAccessManager& nam, const QString& url)
{
    QElapsedTimer clock;
    clock.start();
    QNetworkReply* reply = nam.get(QNetworkRequest { QUrl(url) });
    // The result is not looked at: a request still open after 30 s is recorded as about 30,000 ms.
    waitUntil([&] { return reply->isFinished(); }, 30000);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    reply->deleteLater();
    return ms;
}

void signInFlood(Sandbox& sandbox, const std::vector<int>& counts)
{
    const QString api = sandbox.origin() + QStringLiteral("/api/");
    QNetworkAccessManager nam;
    nam.setProxy(QNetworkProxy::NoProxy);
    // Gives the sign-ins below an account to name; the password they send differs from this one.
    sandbox.accounts().create("919876543210", "secret1", "bench");
    for (const int count : counts) {
        // Each sign-in on its own manager: one manager sends at most six at a time.
        std::vector<std::unique_ptr<QNetworkAccessManager>> clients;
        // Plain pointers: each reply is a child of its manager and goes away with it when the
        // round ends.
        std::vector<QNetworkReply*> pending;
        for (int i = 0; i < count; ++i) {
            clients.push_back(std::make_unique<QNetworkAccessManager>());
            clients.back()->setProxy(QNetworkProxy::NoProxy);
            pending.push_back(post(*clients.back(), api + QStringLiteral("user/login/mobile"),
                R"({"mobileNo":"919876543210","password":"wrong-one"})"));
        }
        // Counts replies that ended in any way, with an answer or an error.
        auto finished = [&] {
            return int(std::count_if(
                pending.begin(), pending.end(), [](QNetworkReply* r) { return r->isFinished(); }));
        };
        // Every sign-in has reached the server: it is being checked or has been answered.
        waitUntil([&] { return sandbox.passwords().running() + finished() >= count; }, 10000);
        std::vector<double> times;
        for (int i = 0; i < 20; ++i)
            times.push_back(timedGet(nam, api + QStringLiteral("game/config/get")));
        // With 20 sorted times the median printed below is index 10, the upper of the middle two,
        // and the last one is the worst.
        std::sort(times.begin(), times.end());
        // Read before the drain, so it counts the sign-ins that outlasted all 20 requests.
        const int stillWaiting = count - finished();
        QElapsedTimer drain;
        drain.start();
        // Lets this round's sign-ins finish, for up to two minutes, so that they don't weigh on
        // the next count. With none sent it ends at once.
        waitUntil(
            [&] {
                return std::all_of(pending.begin(), pending.end(),
                    [](QNetworkReply* r) { return r->isFinished(); });
            },
            120000);
        std::printf("config with %3d wrong sign-ins sent: median %.2f ms, worst %.2f ms over 20; "
                    "%d sign-ins still waited after them and took %.0f ms more\n",
            count, times[times.size() / 2], times.back(), stillWaiting, double(drain.elapsed()));
    }
}

// Uses a bare socket so that the body can be produced piece by piece and an answer noticed before
// the whole body is out.
void bigUpload(Sandbox& sandbox)
{
    const long before = residentKb();
    QTcpSocket socket;
    // The port is read from the origin, as main asks for port 0 and so has no fixed number to use.
    socket.connectToHost(QStringLiteral("127.0.0.1"), QUrl(sandbox.origin()).port());
    waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000);
    const qint64 size = 256LL * 1024 * 1024;
    socket.write("POST /api/user/login/mobile HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                 "Content-Type: application/json\r\nContent-Length: "
        + QByteArray::number(size) + "\r\n\r\n");
    const QByteArray chunk(1024 * 1024, ' ');
    QByteArray answer;
    qint64 sent = 0;
    waitUntil(
        [&] {
            answer += socket.readAll();
            // Client and sandbox share one process, so a body queued whole would show up in the
            // resident figure. A new 1 MiB chunk is added only while less than 4 MiB is unsent,
            // which keeps the queue below 5 MiB.
            if (sent < size && socket.bytesToWrite() < 4 * chunk.size()) {
                socket.write(chunk);
                sent += chunk.size();
            }
            // The end of the answer's headers is enough. A closed or never opened connection also
            // ends the wait.
            return answer.contains("\r\n\r\n") || socket.state() != QAbstractSocket::ConnectedState;
        },
        30000);
    // The amount sent is what was handed to the socket, part of which may still be queued there.
    std::printf("256 MB upload: answered \"%s\" after %lld MB sent; resident %ld -> %ld kB\n",
        answer.left(answer.indexOf("\r\n")).constData(), sent / (1024 * 1024), before,
        residentKb());
}

// A part that isn't a number becomes 0, which is also a valid count: the round with no sign-ins in
// flight.
std::vector<int> parseList(const QString& text)
{
    std::vector<int> out;
    for (const QString& part : text.split(QLatin1Char(',')))
        out.push_back(part.toInt());
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The fallback also applies when the name is the last argument and has no value after it.
    auto option = [&](const char* name, const char* fallback) {
        const int at = int(args.indexOf(QLatin1String(name)));
        return at >= 0 && at + 1 < args.size() ? args[at + 1] : QLatin1String(fallback);
    };
    // Declared before the sandbox and so destroyed after it: the folder with the database outlives
    // its user.
    QTemporaryDir dir;
    SandboxSettings settings;
    settings.port = 0;
    settings.db = dir.filePath(QStringLiteral("sandbox.db"));
    Sandbox sandbox(settings);
    sandbox.start();
    signInFlood(sandbox, parseList(option("--signins", "0,20,100")));
    bigUpload(sandbox);
    return 0;
}
