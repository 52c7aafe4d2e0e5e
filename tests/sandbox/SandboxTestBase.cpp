/*
 * Runs a sandbox inside the test process and talks to it over real HTTP. SetUp starts it through
 * restart(), which a test may call again to see what survives in the database. Requests pass from
 * get() or post() through api(), which encodes the query and checks the envelope, down to send(),
 * which waits for the raw reply. The sign-up helpers are built on the same calls, so they exercise
 * the public operations instead of writing to the database.
 */
#include "tests/sandbox/SandboxTestBase.h"

#include "sandbox/Clock.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

SandboxSettings SandboxTestBase::settings() const
{
    SandboxSettings s;
    // Port 0 lets the system choose a free port, so the address is known only after the start and
    // has to be read from origin().
    s.port = 0;
    s.db = _dir.file(QStringLiteral("sandbox.db"));
    s.pin = QLatin1String(Pin);
    s.kycDelay = 5;
    s.withdrawDelay = 10;
    // Tests work out their figures from these values: two withdrawals a day, and on 200 rupees a
    // tax of 60 and a commission of 4.
    s.withdrawLimit = 2;
    s.withdrawTaxRate = 0.3;
    s.withdrawCommissionRate = 0.02;
    return s;
}

void SandboxTestBase::SetUp()
{
    // Keeps a proxy configured on the machine from catching requests meant for the local sandbox.
    _nam.setProxy(QNetworkProxy::NoProxy);
    restart(false);
}

void SandboxTestBase::TearDown()
{
    _sandbox.reset();
}

void SandboxTestBase::restart(bool reset)
{
    // The old sandbox has to be gone before the new one is built, since both use the same database
    // file. The assignment below would destroy it only after constructing its successor.
    _sandbox.reset();
    SandboxSettings s = settings();
    s.reset = reset;
    _sandbox = std::make_unique<Sandbox>(s);
    // A fatal assertion leaves only this function. When it fails during SetUp, the framework skips
    // the test body; a test that calls restart() itself carries on with its next line.
    ASSERT_NE(_sandbox->start(), 0);
}

SandboxTestBase::Reply SandboxTestBase::send(const QByteArray& verb, const std::string& path,
    const QByteArray& body, const std::string& token, const QByteArray& contentType)
{
    QNetworkRequest request(QUrl(_sandbox->origin() + QString::fromStdString(path)));
    request.setRawHeader("x-access-token", QByteArray::fromStdString(token));
    request.setRawHeader("channel", "desktop");
    request.setRawHeader("region", "Maharashtra");
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    QNetworkReply* reply = _nam.sendCustomRequest(request, verb, body);
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(15000);
    loop.exec();
    Reply out;
    // The loop also ends on the timeout, so an unfinished reply means 15 seconds passed. It is
    // aborted and reported, and the caller gets status 0 with an empty body.
    if (!reply->isFinished()) {
        reply->abort();
        ADD_FAILURE() << "no reply to " << verb.constData() << " " << path;
    } else {
        // The error state is not consulted, because a 404 or 409 is a finished reply whose status
        // and body the tests want to see.
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        out.body = reply->readAll();
    }
    reply->deleteLater();
    return out;
}

SandboxTestBase::Json SandboxTestBase::api(const char* verb, const std::string& operation,
    const Query& query, const std::optional<Json>& body, const std::string& token)
{
    std::string path = "/api/" + operation;
    // The query as the app writes it: key=value pairs, every non-unreserved byte encoded.
    for (std::size_t i = 0; i < query.size(); ++i) {
        // Encoding keeps a value from breaking up the query: "a b&c" becomes "a%20b%26c". Keys are
        // written as they are, so they must need no encoding.
        path += (i == 0 ? "?" : "&") + query[i].first + "="
            + QUrl::toPercentEncoding(QString::fromStdString(query[i].second)).toStdString();
    }
    const Reply reply
        = send(verb, path, body ? QByteArray::fromStdString(body->dump()) : QByteArray(), token);
    Json envelope = Json::parse(reply.body.constData(), nullptr, false);
    EXPECT_FALSE(envelope.is_discarded()) << operation << ": " << reply.body.constData();
    if (envelope.is_discarded())
        return Json::object();
    // The five keys are required whether the operation succeeded or was refused, so each call
    // through here also checks the shape of the envelope.
    for (const char* key : { "succ", "code", "status", "data", "msg" })
        EXPECT_TRUE(envelope.contains(key)) << operation << " lacks " << key;
    return envelope;
}

std::string SandboxTestBase::signUp(const std::string& mobile, const std::string& password)
{
    const Json sent = post("user/pin/send", {}, { { "mobileNo", mobile } });
    EXPECT_TRUE(sent["succ"]) << sent.dump();
    // The PIN is the fixed one from settings(), so no message has to be received; the pinId ties
    // this step to the PIN just sent.
    const Json joined = post("user/login/pin", {},
        { { "pinCode", Pin }, { "pinId", sent["data"]["pinId"] }, { "password", password } });
    EXPECT_TRUE(joined["succ"]) << joined.dump();
    // Gives an empty token if the login data has none; the check above has then normally reported
    // the failure already.
    return joined["data"].value("token", "");
}

std::string SandboxTestBase::verifiedPlayer(const std::string& mobile)
{
    const std::string token = signUp(mobile);
    const Json pin = get("user/doc/kyc/mobile/pin/send", token, { { "mobileNo", mobile } });
    EXPECT_TRUE(get("user/doc/kyc/get", token,
        { { "pinId", pin["data"]["pinId"] }, { "pinCode", Pin } })["succ"]);
    EXPECT_TRUE(post("user/doc/kyc/pan/update", token,
        { { "panNumber", "ABCDE1234F" }, { "fullName", "Asha Rao" }, { "dob", "01/02/1990" },
            { "panImg", "" } })["succ"]);
    EXPECT_TRUE(get("user/doc/kyc/pan/verify", token)["succ"]);
    EXPECT_TRUE(post("user/doc/kyc/address/update", token,
        { { "addressType", 1 }, { "addressId", "1234 5678 9012" },
            { "addressDetail", "12 MG Road, Pune" }, { "addressImg", "" },
            { "state", "Others" } })["succ"]);
    EXPECT_TRUE(get("user/doc/kyc/address/verify", token)["succ"]);
    // Moves the clock past the review delay, so that the documents just submitted count as
    // verified. The delay is taken from settings(), so a fixture that overrides it stays in step.
    _sandbox->clock().advance(settings().kycDelay);
    return token;
}
