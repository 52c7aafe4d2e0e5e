/*
 * Signs a newly created player in against a sandbox backend, loads the real wallet scene and gives
 * the tests ways to drive it. SetUp works in a fixed order: backend, Config and Constants, account
 * and token, game configuration, and last the engine with its screen. openWallet then loads the
 * scene, and the click, drag and picker helpers act on its nodes. Other helpers change the backend
 * without the scene, through the ledger, clock, database or REST tasks. Caches and Config are
 * static and outlive a fixture, so they are reset around each test.
 */
#include "tests/wallet/WalletFixture.h"

#include "api/GameApi.h"
#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "app/SceneSetup.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/Log.h"
#include "engine/OpenUrl.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "sandbox/Accounts.h"
#include "sandbox/Clock.h"
#include "sandbox/Database.h"
#include "sandbox/Ledger.h"
#include "sandbox/Tokens.h"
#include "tests/net/RecordingServer.h"
#include "tests/net/TaskRunner.h"
#include "tests/support/WaitUntil.h"
#include "tests/wallet/KycPaths.h"
#include "wallet/WalletScene.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <SQLiteCpp/Statement.h>
#include <cmath>
#include <ostream>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

void WalletFixture::SetUp()
{
    // The log is shared by the whole process; lines of an earlier test would be counted by tests
    // that filter it.
    engine::Log::instance().clear();
    engine::Log::instance().setEcho(qEnvironmentVariableIsSet("WALLET_TEST_LOG"));

    SandboxSettings settings = backendSettings();
    settings.pin = QString::fromLatin1(pin);
    // Runs after the PIN is set and before the start, so an override sees the PIN and can still
    // change any setting.
    configureBackend(settings);
    ASSERT_TRUE(startBackend(settings));
    Config::country = "india";
    Config::region = "Maharashtra";
    ConstantsSetup setup;
    setup.dataDir = dataDir.path();
    Constants::init(setup);
    Constants::i18n().Init(QString::fromStdString(Config::lang));
    // These caches may hold the player of the previous test, whose uid and token mean nothing to
    // this fresh database.
    UserApi::userProfileCache.reset();
    WalletApi::userKycdocCache.reset();

    uid = sandbox->accounts().create(mobileNo, "secret12", "test");
    Constants::updateAccessToken(sandbox->tokens().issue(uid));
    const auto config = runTask(GameApi::getGameConfig());
    // Transport result, server verdict and payload are checked in this order because the next line
    // dereferences the payload.
    ASSERT_TRUE(config.value && config.value->succ && config.value->data);
    Config::gameConfig = *config.value->data;

    engine::setUrlOpener([this](const QUrl& url) {
        openedUrls.push_back(url);
        return true;
    });
    engine = std::make_unique<engine::Engine>();
    registerScreen<WalletScene>(*engine, u"wallet"_s);
}

void WalletFixture::TearDown()
{
    SceneFixture::TearDown();
    // The opener from SetUp captures this fixture; left in place, a later call would write to the
    // openedUrls of a destroyed object.
    engine::setUrlOpener([](const QUrl&) { return false; });
    UserApi::userProfileCache.reset();
    WalletApi::userKycdocCache.reset();
    Config::gameConfig = {};
}

void WalletFixture::openWallet(const std::string& page)
{
    // The scene fetches the record again; waiting for it waits for the start steps.
    WalletApi::userKycdocCache.reset();
    SceneData data;
    data.page = page;
    ResLoder::loadScene(u"wallet"_s, 0, data);
    et::stepFrames(1);
    ASSERT_EQ(engine->sceneName(), u"wallet"_s);
    ASSERT_NE(dynamic_cast<WalletScene*>(engine->controller()), nullptr);
    // The start steps end with the KYC record.
    ASSERT_TRUE(waitFor([] { return WalletApi::userKycdocCache.has_value(); }));
    settle();
}

// Dereferences the cast unchecked, so the wallet must be the current scene. openWallet asserts
// this; once the lobby is loaded the call is no longer valid.
WalletScene& WalletFixture::scene() const
{
    return *dynamic_cast<WalletScene*>(engine->controller());
}

WalletPanels& WalletFixture::panels() const
{
    return scene().panels();
}

void WalletFixture::click(const QString& path)
{
    et::click(path);
    et::stepFrames(1, frameDt);
}

void WalletFixture::kycTab(const QString& name)
{
    click(kyc_paths::kyc + QStringLiteral("toggles/") + name);
    settle();
}

// One entry is 70 canvas units high. A drag of 5 entries becomes strokes of 2, 2 and 1; a negative
// count is split the same way downwards.
void WalletFixture::dragWheel(const QString& path, double entries)
{
    // Long drags go in strokes of at most two entries, so the finger stays on the screen.
    while (std::abs(entries) > 2) {
        const double stroke = entries > 0 ? 2 : -2;
        dragWheel(path, stroke);
        entries -= stroke;
    }
    const engine::Node wheel = node(path);
    // Starts half the distance before the wheel's centre, so the stroke is spread around it. For 2
    // entries it presses 70 below the centre and, with the 16 units of the threshold move,
    // releases 86 above.
    const QPointF from = wheel.canvasPosition() - QPointF(0, 70.0 * entries / 2);
    // Canvas y points up: moving the finger up scrolls the list down to later entries. The first
    // small move passes the drag threshold, so that the rest moves the list by its full length.
    const double sign = entries > 0 ? 1 : -1;
    const QPointF started = from + QPointF(0, 16 * sign);
    et::pressAt(from);
    et::moveTo(started);
    QCoreApplication::processEvents();
    const int steps = 8;
    // Eight moves with events processed after each make a gradual drag; 2 entries give 17.5 units
    // per move.
    for (int i = 1; i <= steps; ++i) {
        et::moveTo(started + QPointF(0, 70.0 * entries * i / steps));
        QCoreApplication::processEvents();
    }
    et::releaseAt(started + QPointF(0, 70.0 * entries));
    QCoreApplication::processEvents();
    et::stepFrames(2, frameDt);
}

// Amounts are in paise: 1234 is ₹12.34. The entry goes straight to the ledger, so an open scene
// has to ask for the profile again to show it.
void WalletFixture::giveWinnings(std::int64_t paise)
{
    Ledger::Entry entry;
    entry.uid = uid;
    entry.reason = Ledger::PointsGame;
    entry.winnings = paise;
    entry.sourceId = "test-game";
    sandbox->ledger().record(entry, true);
}

void WalletFixture::passReview()
{
    sandbox->clock().advance(sandbox->settings().kycDelay + 1);
}

// Each document is submitted before it is verified, and the PIN check needs the pinId of the reply
// that sent it. The clock moves last, so the delay has passed for all the submissions.
void WalletFixture::completeKyc()
{
    const auto sent = runTask(WalletApi::sendMobilePin(mobileNo));
    ASSERT_TRUE(sent.value && sent.value->succ) << sent.error.value_or("refused");
    ASSERT_TRUE(runTask(WalletApi::verifyMobileNo(sent.value->data->pinId, pin)).value->succ);
    ASSERT_TRUE(
        runTask(WalletApi::updatePanInfo("Asha Rao", "ABCDE1234F", "05/03/1990")).value->succ);
    ASSERT_TRUE(runTask(WalletApi::verifyPanInfo()).value->succ);
    ASSERT_TRUE(runTask(WalletApi::updateAddressInfo(1, "1234 5678 9012", "12 MG Road", "Delhi"))
                    .value->succ);
    ASSERT_TRUE(runTask(WalletApi::verifyAddressInfo()).value->succ);
    passReview();
}

nlohmann::json WalletFixture::backendProfile()
{
    return sandbox->accounts().profile(uid, sandbox->origin());
}

// Posts result=success or result=fail as the form would, and waits up to ten seconds for status
// 200. The reply is declared after its manager and so destroyed first; the manager would otherwise
// delete it as its child.
void WalletFixture::payOrder(const QUrl& link, bool pay)
{
    QNetworkAccessManager client;
    QNetworkRequest request(link);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    std::unique_ptr<QNetworkReply> reply(
        client.post(request, pay ? QByteArrayLiteral("result=success") : "result=fail"));
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }, 10000));
    ASSERT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
}

void WalletFixture::setAccountStatus(int status)
{
    SQLite::Statement update(
        sandbox->database().sql(), "UPDATE accounts SET status = ? WHERE uid = ?");
    update.bind(1, status);
    update.bind(2, uid);
    update.exec();
}

// The reply arrives intact but says succ false, unlike dropRequests, where no reply comes. The
// message is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
void WalletFixture::refuseRequests(const QByteArray& message)
{
    scripted = std::make_unique<RecordingServer>();
    const QByteArray body
        = R"({"succ":false,"code":1,"status":0,"data":null,"msg":")" + message + R"("})";
    scripted->setResponder([body](const RecordedRequest&) { return CannedReply::json(body); });
    Config::baseUrl = scripted->origin().toStdString() + "/api";
}

void WalletFixture::dropRequests()
{
    scripted = std::make_unique<RecordingServer>();
    scripted->setResponder([](const RecordedRequest&) { return CannedReply::dropped(); });
    Config::baseUrl = scripted->origin().toStdString() + "/api";
}

// Only the address changes; the scripted server stays alive, so its recorded requests can still be
// read.
void WalletFixture::restoreBackend()
{
    Config::baseUrl = sandbox->origin().toStdString() + "/api";
}

QStringList WalletFixture::wheelEntries(const QString& wheelPath) const
{
    QStringList texts;
    for (const engine::Node& entry : node(wheelPath + u"/view/content"_s).children())
        texts.append(entry.child(u"Text"_s).text());
    return texts;
}

// The centre line lies one entry below the scroll offset: scrollY 0 gives index 1, and 140 gives
// index 3. An index outside the list yields "(none)".
QString WalletFixture::wheelChoice(const QString& wheelPath) const
{
    const int index = int(std::floor(node(wheelPath).scrollY() / 70)) + 1;
    return wheelEntries(wheelPath).value(index, u"(none)"_s);
}

// Measures the wheel again before each drag, up to four times, so a drag that lands beside the
// target is corrected. With the text at index 5 and scrollY 0, the current index is 1 and the
// first drag is 4 entries. A text missing from the list fails at once.
void WalletFixture::pickEntry(const QString& wheelPath, const QString& text)
{
    const QStringList entries = wheelEntries(wheelPath);
    const int target = int(entries.indexOf(text));
    ASSERT_GE(target, 0) << text.toStdString();
    for (int attempt = 0; attempt < 4 && wheelChoice(wheelPath) != text; ++attempt) {
        const int current = int(std::floor(node(wheelPath).scrollY() / 70)) + 1;
        dragWheel(wheelPath, target - current);
        settle();
    }
    ASSERT_EQ(wheelChoice(wheelPath), text);
}

void WalletFixture::tapPickerBlocker()
{
    et::clickAt(QPointF(-620, -340));
    et::stepFrames(1, frameDt);
}
