// What the sandbox does with connections and requests that would exhaust it: oversized bodies,
// idle sockets, too many sockets from one address.
#include "sandbox/HttpRouter.h"
#include "tests/sandbox/HubTestBase.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <gmock/gmock.h>
#include <memory>

using ::testing::HasSubstr;
using Json = nlohmann::json;

namespace {

// One plain TCP connection to the sandbox, written and read by hand.
class RawConnection {
public:
    explicit RawConnection(const QString& origin)
    {
        const QUrl url(origin);
        _tcp.setProxy(QNetworkProxy::NoProxy);
        _tcp.connectToHost(url.host(), static_cast<quint16>(url.port()));
        QObject::connect(&_tcp, &QTcpSocket::disconnected, [this] { _closed = true; });
        _connected = HubTestClient::waitUntil(
            [&] { return _tcp.state() == QAbstractSocket::ConnectedState; });
    }

    bool connected() const { return _connected; }
    void write(const QByteArray& bytes) { _tcp.write(bytes); }

    // The status of the next answer (0 when none came), its whole text in `text`.
    int status(QByteArray* text = nullptr)
    {
        HubTestClient::waitUntil([&] {
            _received += _tcp.readAll();
            const qsizetype end = _received.indexOf("\r\n\r\n");
            if (end < 0)
                return _closed;
            const qsizetype at = _received.toLower().indexOf("content-length:");
            const qsizetype length = at < 0 ? 0 : _received.mid(at + 15, 12).trimmed().toInt();
            return _received.size() >= end + 4 + length || _closed;
        });
        if (text)
            *text = _received;
        return _received.startsWith("HTTP/1.1 ") ? _received.mid(9, 3).toInt() : 0;
    }

    // Everything received so far.
    const QByteArray& received()
    {
        _received += _tcp.readAll();
        return _received;
    }

    bool waitClosed(int timeoutMs = 5000)
    {
        return HubTestClient::waitUntil(
            [&] {
                _tcp.readAll();
                return _closed;
            },
            timeoutMs);
    }
    bool closed() const { return _closed; }

private:
    QTcpSocket _tcp;
    QByteArray _received;
    bool _connected = false;
    bool _closed = false;
};

QByteArray postHead(const char* path, const QByteArray& extra)
{
    return QByteArray("POST ") + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

class ConnectionGuardTest : public HubTestBase {
protected:
    SandboxSettings settings() const override
    {
        SandboxSettings s = HubTestBase::settings();
        s.maxBody = 64 * 1024;
        s.idleTimeout = _idle;
        s.headTimeout = _head;
        s.connectionsPerAddress = 6;
        return s;
    }
    int openConnections() const
    {
        return _sandbox->router().guard()->openFrom(QHostAddress::LocalHost);
    }
    double _idle = 60;
    double _head = 60;
};

struct HeadCase {
    const char* name;
    QByteArray head; // after the request line and Host
    int status;
    const char* message;
};

class RefusedHeadTest : public ConnectionGuardTest,
                        public ::testing::WithParamInterface<HeadCase> { };

// The head alone decides: the answer comes though not one byte of the body was sent, and the
// connection is closed so the body is never read.
TEST_P(RefusedHeadTest, IsAnsweredBeforeTheBodyAndTheConnectionClosed)
{
    RawConnection c(_sandbox->origin());
    ASSERT_TRUE(c.connected());
    c.write(postHead("/api/user/login/mobile", GetParam().head));
    QByteArray text;
    EXPECT_EQ(c.status(&text), GetParam().status);
    EXPECT_THAT(text.toStdString(), HasSubstr("Connection: close"));
    const Json envelope = Json::parse(text.mid(text.indexOf("\r\n\r\n") + 4).toStdString());
    EXPECT_EQ(envelope["succ"], false);
    EXPECT_EQ(envelope["status"], GetParam().status);
    EXPECT_THAT(envelope["msg"].get<std::string>(), HasSubstr(GetParam().message));
    EXPECT_TRUE(c.waitClosed());
}

INSTANTIATE_TEST_SUITE_P(Heads, RefusedHeadTest,
    ::testing::Values(
        HeadCase { "BodyOverTheLimit", "Content-Length: 268435456\r\n", 413, "larger than 65536" },
        HeadCase { "BodyJustOverTheLimit", "Content-Length: 65537\r\n", 413, "larger than" },
        HeadCase { "ChunkedBody", "Transfer-Encoding: chunked\r\n", 411, "Content-Length" },
        HeadCase { "ContradictoryLengths", "Content-Length: 5\r\nContent-Length: 6\r\n", 400,
            "Content-Length" },
        HeadCase { "NegativeLength", "Content-Length: -1\r\n", 400, "Content-Length" },
        HeadCase { "EndlessHead", "X-Pad: " + QByteArray(70 * 1024, 'a') + "\r\n", 431,
            "head is larger" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectionGuardTest, BodiesUpToTheLimitAreServedAndTheClientSeesTheRefusalOfALargerOne)
{
    // At the limit: read and answered as usual (a refusal of the operation, not of the size).
    Json body = { { "mobileNo", "919876543210" }, { "password", "x" } };
    body["pad"] = std::string(60 * 1024, 'p');
    Reply served = send("POST", "/api/user/login/mobile", QByteArray::fromStdString(body.dump()));
    EXPECT_EQ(served.status, 200);
    EXPECT_THAT(served.body.toStdString(), HasSubstr("Wrong mobile number or password"));

    // Over it, through the real client while it is still sending: a clear 413.
    body["pad"] = std::string(2 * 1024 * 1024, 'p');
    Reply refused = send("POST", "/api/user/login/mobile", QByteArray::fromStdString(body.dump()));
    EXPECT_EQ(refused.status, 413);
    EXPECT_THAT(refused.body.toStdString(), HasSubstr("The request is larger than 65536 bytes"));

    // A keep-alive connection carries several requests; each one is measured on its own.
    RawConnection c(_sandbox->origin());
    const QByteArray small = "{}";
    const QByteArray one = postHead("/api/user/pin/send",
                               "Content-Length: " + QByteArray::number(small.size()) + "\r\n")
        + small;
    c.write(one + one);
    EXPECT_TRUE(HubTestClient::waitUntil([&] { return c.received().count("HTTP/1.1 200") == 2; }));
    EXPECT_FALSE(c.closed());
}

TEST_F(ConnectionGuardTest, OneAddressHoldsAtMostItsShareOfConnections)
{
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 6; ++i) {
        held.push_back(std::make_unique<RawConnection>(_sandbox->origin()));
        ASSERT_TRUE(held.back()->connected());
    }
    ASSERT_TRUE(HubTestClient::waitUntil([&] { return openConnections() == 6; }));
    RawConnection extra(_sandbox->origin());
    QByteArray text;
    EXPECT_EQ(extra.status(&text), 429);
    EXPECT_THAT(text.toStdString(), HasSubstr("Too many open connections"));
    EXPECT_TRUE(extra.waitClosed());

    // A connection that closes makes room again.
    held.pop_back();
    ASSERT_TRUE(HubTestClient::waitUntil([&] { return openConnections() == 5; }));
    EXPECT_EQ(send("GET", "/api/user/profile/get").status, 200);
}

class IdleConnectionTest : public ConnectionGuardTest {
protected:
    IdleConnectionTest() { _idle = 0.3; }
};

TEST_F(IdleConnectionTest, AnIdleConnectionIsClosedButAnOpenHubSocketIsLeftToTheHub)
{
    // Opened first, so its idle time would run out first if it were counted.
    auto hub = client();
    ASSERT_TRUE(hub->connect());
    RawConnection idle(_sandbox->origin());
    ASSERT_TRUE(idle.connected());
    EXPECT_TRUE(idle.waitClosed());
    // The hub's socket alone is left (its negotiation's connection idled out too).
    EXPECT_TRUE(HubTestClient::waitUntil([&] { return openConnections() == 1; }));
    EXPECT_FALSE(hub->isClosed());
    EXPECT_FALSE(hub->call("heartbeat", Json::array()).is_null());

    hub.reset();
    EXPECT_TRUE(HubTestClient::waitUntil([&] { return openConnections() == 0; }));
}

TEST_F(ConnectionGuardTest, ARequestAskingToCloseIsAnsweredThenClosed)
{
    RawConnection c(_sandbox->origin());
    ASSERT_TRUE(c.connected());
    c.write("GET /api/user/profile/get HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    EXPECT_NE(c.status(), 0);
    // Long before the minute the idle limit gives it.
    EXPECT_TRUE(c.waitClosed(5000));

    // Without it the connection stays for the next request.
    RawConnection kept(_sandbox->origin());
    kept.write("GET /api/user/profile/get HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_NE(kept.status(), 0);
    EXPECT_FALSE(kept.waitClosed(500));
}

class SlowHeadTest : public ConnectionGuardTest {
protected:
    SlowHeadTest() { _head = 0.5; }
};

TEST_F(SlowHeadTest, AHeadThatDoesNotArriveInTimeIsAnswered408AndClosed)
{
    RawConnection c(_sandbox->origin());
    ASSERT_TRUE(c.connected());
    // A byte now and then keeps the connection from idling; the head's deadline still holds.
    c.write("GET /api/user/profile/get HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    QByteArray text;
    EXPECT_EQ(c.status(&text), 408);
    EXPECT_THAT(text.toStdString(), HasSubstr("took too long"));
    EXPECT_TRUE(c.waitClosed());

    // A head that comes whole in time is served as ever.
    EXPECT_EQ(send("GET", "/api/user/profile/get").status, 200);
}

} // namespace
