/*
 * Checks what the sandbox serves around the games: a geolocation answer, face pictures and
 * avatars, web pages, the game configuration and the lobby. Most tests talk to the fixture's
 * running sandbox, using send() where the raw status, content type or body matters and get() or
 * post() where parsed JSON is enough. The configuration is the reference for the online counts,
 * which must match it list by list and room by room. The last test starts a router of its own to
 * follow a WebSocket upgrade from client to server.
 */
#include "sandbox/HttpRouter.h"
#include "tests/sandbox/SandboxTestBase.h"

#include <QEventLoop>
#include <QImage>
#include <QNetworkReply>
#include <QSet>
#include <QTimer>
#include <QWebSocket>

namespace {

class PagesTest : public SandboxTestBase { };

TEST_F(PagesTest, GeolocationAnswersTheConfiguredPlace)
{
    const Reply reply = send("GET", "/json/?fields=61439&key=ABCDEFGHIJKLMNO");
    ASSERT_EQ(reply.status, 200);
    // The fields stand at the top level of the body, without the data envelope that the API
    // replies have.
    const Json address = Json::parse(reply.body.constData());
    EXPECT_EQ(address["status"], "success");
    EXPECT_EQ(address["country"], "India");
    EXPECT_EQ(address["regionName"], "Maharashtra");
    EXPECT_EQ(address["city"], "Mumbai");
}

TEST_F(PagesTest, StockFacesAreDistinctPngPictures)
{
    // Holds whole picture bodies, so two identical faces would count once. The default face and
    // numbers 1 to 15 must therefore give 16 entries.
    QSet<QByteArray> seen;
    std::vector<std::string> paths = { "/face/face_default.png" };
    for (int i = 1; i <= 15; ++i)
        paths.push_back("/face/face_" + std::to_string(i) + ".png");
    for (const std::string& path : paths) {
        const Reply reply = send("GET", path);
        ASSERT_EQ(reply.status, 200) << path;
        EXPECT_EQ(reply.contentType, "image/png");
        const QImage image = QImage::fromData(reply.body, "PNG");
        EXPECT_FALSE(image.isNull()) << path;
        seen.insert(reply.body);
    }
    EXPECT_EQ(seen.size(), 16);
    EXPECT_EQ(send("GET", "/face/face_16.png").status, 404);
}

TEST_F(PagesTest, UploadedAvatarIsStoredAndServed)
{
    const std::string token = signUp("919876543210");
    // A stock face serves as the upload because it is known to be a valid PNG, and its bytes can
    // be compared with what is served later.
    const QByteArray png = send("GET", "/face/face_3.png").body;
    const std::string dataUrl = "data:image/png;base64," + png.toBase64().toStdString();
    const Json reply = post("user/profile/img/upload", token, { { "img", dataUrl } });
    ASSERT_TRUE(reply["succ"]) << reply.dump().substr(0, 200);
    const std::string img = reply["data"]["img"];
    EXPECT_EQ(profile(token)["img"], img);
    const Reply served = send("GET", img.substr(_sandbox->origin().size()));
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.body, png);

    EXPECT_FALSE(
        post("user/profile/img/upload", token, { { "img", "file:///sdcard/me.png" } })["succ"]);
    // Correct base64, but its four characters carry only three bytes, fewer than a PNG signature
    // needs.
    EXPECT_FALSE(post(
        "user/profile/img/upload", token, { { "img", "data:image/png;base64,AAAA" } })["succ"]);
    // Neither refused upload replaced the picture stored before.
    EXPECT_EQ(profile(token)["img"], img);
}

TEST_F(PagesTest, WebPagesAreServed)
{
    for (const char* path : { "/privacy-policy.html", "/tems-condition.html", "/refund-policy.html",
             "/contact.html", "/about-us.html" }) {
        const Reply reply = send("GET", path);
        EXPECT_EQ(reply.status, 200) << path;
        EXPECT_TRUE(reply.contentType.startsWith("text/html")) << path;
        EXPECT_TRUE(reply.body.contains("<h1>")) << path;
    }
    EXPECT_EQ(send("GET", "/nothing.html").status, 404);
}

TEST_F(PagesTest, GameConfigurationPacksRoomModes)
{
    const Json config = get("game/config/get", {})["data"];
    EXPECT_EQ(config["battle_nodes"][0], _sandbox->origin().toStdString());
    EXPECT_LT(config["min_recharge_amount"].get<int>(), config["max_recharge_amount"].get<int>());
    EXPECT_FALSE(config["withdraw_items"].empty());
    bool hasDefaultChannel = false;
    // One matching entry anywhere in the list is enough, since the flag is never cleared again.
    for (const Json& c : config["channel_config"])
        hasDefaultChannel |= c["channel"] == "default";
    EXPECT_TRUE(hasDefaultChannel);

    // Each list is paired with the variant number its rooms must carry in the upper bits of their
    // mode.
    const std::pair<const char*, int> lists[]
        = { { "points_config", 0 }, { "pool_config", 1 }, { "deals_config", 3 } };
    for (const auto& [list, variant] : lists) {
        QSet<int> modes;
        QSet<int> practiceSizes;
        int cash = 0;
        for (const Json& room : config[list]) {
            const int mode = room["mode"];
            // A mode packs three values: the variant from bit 8 up, the table size in bits 4 to 7
            // and a level in the lowest four, where 0 means practice. For example 0x361 is variant
            // 3, a table of 6 and level 1, so a cash room.
            EXPECT_EQ(mode >> 8, variant) << list << " " << mode;
            EXPECT_EQ((mode >> 4) & 0xF, room["table_size"].get<int>()) << list << " " << mode;
            const bool practice = (mode & 0xF) == 0;
            // Compares both ways: a practice room must be free, and a free room must be marked as
            // practice.
            EXPECT_EQ(practice, room["entry_fee"].get<double>() == 0) << list << " " << mode;
            if (practice)
                practiceSizes.insert(room["table_size"].get<int>());
            else
                ++cash;
            modes.insert(mode);
        }
        // Duplicates would make the set smaller than the list. Modes have to be unique because the
        // online counts use them as room ids.
        EXPECT_EQ(modes.size(), int(config[list].size())) << list << ": modes are unique";
        EXPECT_EQ(practiceSizes, QSet<int>({ 2, 6 })) << list;
        EXPECT_GE(cash, 4) << list;
    }
}

TEST_F(PagesTest, LobbyAndOnlineCountsDescribeThisSandbox)
{
    const std::string token = signUp("919876543210");
    const Json lobby = get("game/lobby/info/get", token)["data"];
    EXPECT_EQ(lobby["battleNode"], _sandbox->origin().toStdString());
    EXPECT_EQ(lobby["profile"]["mobile_no"], "919876543210");
    EXPECT_EQ(lobby["activityList"][0]["id"], 1002);
    EXPECT_EQ(lobby["activityList"][0]["data"].size(), 7u);
    EXPECT_TRUE(lobby["showRechargePrompt"]);

    const Json config = get("game/config/get", {})["data"];
    const Json online = get("game/online/data/get", {})["data"];
    std::int64_t sum = 0;
    // The same lists have different names in the two replies, so each online key is paired with
    // its configuration key.
    const std::pair<const char*, const char*> lists[]
        = { { "point", "points_config" }, { "pool", "pool_config" }, { "deal", "deals_config" } };
    for (const auto& [key, list] : lists) {
        // Checked before the loop because the index runs over the online list but also reads the
        // configuration, where an index past the end of a constant array is undefined.
        ASSERT_EQ(online[key].size(), config[list].size()) << key;
        for (std::size_t i = 0; i < online[key].size(); ++i) {
            EXPECT_EQ(online[key][i]["id"], config[list][i]["mode"]);
            EXPECT_GT(online[key][i]["num"].get<int>(), 0);
            sum += online[key][i]["num"].get<int>();
        }
    }
    // The total covers all three lists together, not each one separately.
    EXPECT_EQ(online["total"], sum);
}

TEST_F(PagesTest, RouterHandsWebSocketUpgradesToTheServer)
{
    // A router of its own: the sandbox's router serves the game hub on this path.
    HttpRouter router;
    // Port 0 lets the system choose a free port, which router.port() reports below; a result of 0
    // means that listening failed.
    ASSERT_NE(router.listen(0), 0);
    router.acceptWebSocket(QStringLiteral("/pvp/battle"));
    bool arrived = false;
    QObject::connect(
        &router.server(), &QHttpServer::newWebSocketConnection, [&] { arrived = true; });
    QWebSocket socket;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    // The loop ends on whichever comes first, the connection or the timeout, so a failed upgrade
    // fails the checks below instead of hanging the test.
    QObject::connect(&socket, &QWebSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(10000);
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/pvp/battle?id=x").arg(router.port())));
    loop.exec();
    EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);
    EXPECT_TRUE(arrived);
    auto accepted = router.server().nextPendingWebSocketConnection();
    ASSERT_TRUE(accepted);
    // path() leaves out the query, so the id sent by the client does not appear here.
    EXPECT_EQ(accepted->requestUrl().path(), QStringLiteral("/pvp/battle"));
    // Plain requests on the same path still reach ordinary routes.
    QNetworkReply* reply
        = _nam.get(QNetworkRequest(QUrl(router.origin() + QStringLiteral("/pvp/battle"))));
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Starting the timer again gives this wait its own ten seconds. Otherwise what remained of the
    // first countdown could end the loop too early.
    timeout.start(10000);
    loop.exec();
    // No plain route was added to this router, so 404 is its real answer. Without any answer the
    // attribute would be unset and toInt() would give 0.
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    delete reply;
}

} // namespace
