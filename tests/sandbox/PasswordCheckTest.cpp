// Password hashing runs beside the other requests, not in front of them.
#include "sandbox/PasswordHasher.h"
#include "tests/sandbox/SandboxTestBase.h"
#include "tests/support/WaitUntil.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSemaphore>
#include <QTcpSocket>
#include <QThreadPool>
#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

const std::string kMobile = "919876500002";
const std::string kPassword = "secret1";

// Makes the time a password check takes controllable: holdWorkers() blocks the hasher's threads on
// a semaphore, so that sign-ins queue behind them, and open() lets them all go on.
class PasswordCheckTest : public SandboxTestBase {
protected:
    SandboxSettings settings() const override
    {
        SandboxSettings s = SandboxTestBase::settings();
        s.idleTimeout = _idle;
        return s;
    }

    // Occupies every worker thread of the hasher until `open()`, so that a check waits.
    void holdWorkers()
    {
        // One blocking task per thread fills the pool exactly: with four threads, four tasks wait
        // at the gate and the next check has to queue.
        QThreadPool& threads = _sandbox->passwords().threads();
        _held = threads.maxThreadCount();
        for (int i = 0; i < _held; ++i)
            threads.start([this] { _gate.acquire(); });
    }
    void open()
    {
        // Releases one permit for each blocked worker. Setting the count to zero makes a second
        // call harmless, which matters because TearDown() calls this again.
        _gate.release(_held);
        _held = 0;
    }
    void TearDown() override
    {
        // A test that stops at a failed assertion may leave workers blocked, so the gate has to
        // open before the base class takes the sandbox down.
        open();
        SandboxTestBase::TearDown();
    }

    // Returns as soon as the request is under way, so the test can act while the answer is
    // outstanding. The caller has to delete the reply.
    QNetworkReply* startSignIn(const std::string& password)
    {
        QNetworkRequest request(
            QUrl(_sandbox->origin() + QStringLiteral("/api/user/login/mobile")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        const Json body = { { "mobileNo", kMobile }, { "password", password } };
        return _nam.post(request, QByteArray::fromStdString(body.dump()));
    }

    static Json envelopeOf(QNetworkReply* reply)
    {
        // Parsing without exceptions turns a broken body into a discarded value, so the caller's
        // checks fail instead of the test ending on a throw.
        return Json::parse(reply->readAll().toStdString(), nullptr, false);
    }

    QSemaphore _gate;
    int _held = 0;
    double _idle = 30;
};

TEST_F(PasswordCheckTest, OtherRequestsAreAnsweredWhileASignInWaitsForItsCheck)
{
    // Signing up comes first, while the workers are still free to handle its password.
    signUp(kMobile, kPassword);
    holdWorkers();
    QNetworkReply* wrong = startSignIn("not-it");
    QNetworkReply* right = startSignIn(kPassword);
    // Queued checks count as running too: the number reaches 2 although every worker is blocked.
    ASSERT_TRUE(waitUntil([&] { return _sandbox->passwords().running() == 2; }, 5000));

    // The configuration is served while both checks wait.
    const Reply config = send("GET", "/api/game/config/get");
    EXPECT_EQ(config.status, 200);
    EXPECT_THAT(config.body.toStdString(), HasSubstr("\"succ\":true"));
    // Neither sign-in has been answered yet, so the configuration request really overtook both.
    EXPECT_FALSE(wrong->isFinished());
    EXPECT_FALSE(right->isFinished());

    open();
    ASSERT_TRUE(waitUntil([&] { return wrong->isFinished() && right->isFinished(); }, 10000));
    const Json refused = envelopeOf(wrong);
    EXPECT_EQ(refused["succ"], false);
    EXPECT_EQ(refused["msg"], "Wrong mobile number or password");
    const Json signedIn = envelopeOf(right);
    EXPECT_EQ(signedIn["succ"], true);
    EXPECT_TRUE(signedIn["data"]["token"].is_string());
    EXPECT_EQ(_sandbox->passwords().running(), 0);
    wrong->deleteLater();
    right->deleteLater();
}

TEST_F(PasswordCheckTest, AServerStoppedDuringACheckLeavesTheClientAnErrorNotACrash)
{
    signUp(kMobile, kPassword);
    holdWorkers();
    QNetworkReply* pending = startSignIn(kPassword);
    ASSERT_TRUE(waitUntil([&] { return _sandbox->passwords().running() == 1; }, 5000));
    // The gate must open before the reset, which waits for the check and would otherwise never
    // return. Nothing between the two lines runs this thread's event loop.
    open();
    _sandbox.reset(); // waits for the check, whose answer then has nobody to go to
    ASSERT_TRUE(waitUntil([&] { return pending->isFinished(); }, 10000));
    EXPECT_NE(pending->error(), QNetworkReply::NoError);
    pending->deleteLater();
    restart(false);
    // The account made before the stop can still sign in, so the restart kept the stored data.
    EXPECT_TRUE(post(
        "user/login/mobile", {}, { { "mobileNo", kMobile }, { "password", kPassword } })["succ"]);
}

class PasswordCheckIdleTest : public PasswordCheckTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp(), so the short limit is in place by
    // the time the sandbox is set up.
    PasswordCheckIdleTest() { _idle = 0.3; }
};

TEST_F(PasswordCheckIdleTest, ASignInWaitingForItsCheckIsNotClosedAsIdle)
{
    signUp(kMobile, kPassword);
    holdWorkers();
    // By hand: the network manager would send the request again on a connection it lost.
    auto connectRaw = [this](QTcpSocket& socket) {
        // Keeps a proxy configured for the application or the system out of this loopback
        // connection.
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.connectToHost(QStringLiteral("127.0.0.1"), QUrl(_sandbox->origin()).port());
        return waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000);
    };
    QTcpSocket signIn;
    ASSERT_TRUE(connectRaw(signIn));
    // Built before the header because Content-Length needs its size in bytes.
    const QByteArray body = QByteArray::fromStdString(
        Json { { "mobileNo", kMobile }, { "password", kPassword } }.dump());
    signIn.write("POST /api/user/login/mobile HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                 "Content-Type: application/json\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    ASSERT_TRUE(waitUntil([&] { return _sandbox->passwords().running() == 1; }, 5000));
    // A connection opened after the sign-in's runs out of idle time first.
    QTcpSocket idle;
    ASSERT_TRUE(connectRaw(idle));
    ASSERT_TRUE(waitUntil([&] { return idle.state() == QAbstractSocket::UnconnectedState; }, 5000));
    // This connection is older than the one just closed and has been silent since its request, so
    // only the pending check can have kept it open.
    EXPECT_EQ(signIn.state(), QAbstractSocket::ConnectedState);

    open();
    QByteArray answer;
    ASSERT_TRUE(waitUntil(
        [&] {
            // TCP may deliver the response in several pieces, so they are collected until the
            // envelope shows up.
            answer += signIn.readAll();
            return answer.contains("\"succ\"");
        },
        10000));
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(answer.contains("\"succ\":true"));
}

} // namespace
