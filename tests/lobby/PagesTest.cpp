/*
 * Plays the lobby through its on-screen nodes and checks the pages around the room list: profile,
 * withdrawal and wallet routes, avatar, settings, logout, help, invoice, and the resending of
 * refused reports. Account amounts are set before the lobby is entered, while cached records and
 * flags are mostly overwritten once it is up. A test then clicks by node path and reads the result
 * from node texts, the scene name, the load options, the key-value store, the log or the sandbox's
 * account. Work that finishes later is awaited with waitFor or by stepping the test clock.
 */
#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "engine/Log.h"
#include "engine/OpenUrl.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/Testing.h"
#include "lobby/Hall.h"
#include "lobby/HallPages.h"
#include "lobby/PhotoSelect.h"
#include "lobby/Retry.h"
#include "registry/Constants.h"
#include "sandbox/Accounts.h"
#include "tests/lobby/HallFixture.h"
#include "world/RumWorld.h"

#include <QFile>
#include <QImage>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

// Both prefixes end in a slash so that a child path can be appended directly; shown() is given the
// page's own path, without the slash.
const QString profile = u"page_root/page_profile/"_s;
const QString settings = u"page_root/page_setting/"_s;

class PagesTest : public HallFixture {
protected:
    // Takes the last part of the entry's path, such as "setting" or "out". The menu has to be
    // opened first, and the clock is stepped after each click so that the menu and then the page
    // have time to react before the caller looks.
    void openMenu(const QString& item)
    {
        click(u"Bottons/logout/setting_btn"_s);
        et::stepSeconds(0.3);
        click(u"page_root/more/menu/"_s + item);
        et::stepSeconds(0.3);
        settle();
    }
};

// --- profile ----------------------------------------------------------------------------------

struct RenameCase {
    // Becomes the suffix of the test's name, so it must be unique within the suite and hold only
    // letters and digits.
    const char* name;
    std::int64_t totalDeposit;
    bool renamed;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the struct's raw bytes.
void PrintTo(const RenameCase& c, std::ostream* out)
{
    *out << c.name;
}

class RenameTest : public PagesTest, public ::testing::WithParamInterface<RenameCase> { };

// Both cases type the same new name; only the total deposited differs, so the outcome depends on
// that alone.
TEST_P(RenameTest, OnlyAPlayerWhoDepositedMayRename)
{
    const RenameCase& c = GetParam();
    setTotalDeposit(c.totalDeposit);
    // Amounts are in hundredths of a rupee: 4000 shows as ₹40, 1050 as ₹10.50, and their sum 5050
    // as ₹50.50. Whole rupees are shown without decimals.
    setBalance(4000, 1050);
    enterLobby();
    click(u"playerInfo/headBG"_s);
    ASSERT_TRUE(shown(u"page_root/page_profile"_s));
    EXPECT_EQ(node(profile + u"back_content/deposit/coin"_s).text(), u"₹40"_s);
    EXPECT_EQ(node(profile + u"back_content/withdraw/coin"_s).text(), u"₹10.50"_s);
    EXPECT_EQ(node(profile + u"back_content/total/coin"_s).text(), u"₹50.50"_s);
    EXPECT_EQ(node(profile + u"back_name/text_account_id"_s).text(), QString::number(uid));

    const QString field = profile + u"back_name/InputFieldName"_s;
    EXPECT_EQ(node(field).text(), u"Asha Rao"_s);
    // Emptied first, so that the typed text is the whole new name and not an addition to the old
    // one.
    node(field).setText(QString());
    et::typeText(field, u"Asha R"_s);
    settle();
    if (c.renamed) {
        // The rename completes some time after the typing, so it is polled for; the cached profile
        // is compared once the new name has arrived.
        EXPECT_TRUE(waitFor([this] { return profileName() == "Asha R"; }));
        EXPECT_EQ(UserApi::userProfileCache->name, "Asha R");
        EXPECT_TRUE(messages().isEmpty());
    } else {
        // A refusal must also put the old name back into the field, not just show the message.
        EXPECT_EQ(nextMessage(), text(u"text_modify_information"_s));
        EXPECT_EQ(node(field).text(), u"Asha Rao"_s);
        EXPECT_EQ(profileName(), "Asha Rao");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RenameTest,
    ::testing::Values(
        RenameCase { "NeverDeposited", 0, false }, RenameCase { "Deposited", 10000, true }),
    [](const auto& info) { return std::string(info.param.name); });

struct WithdrawCase {
    const char* name;
    // No value means that the player has no identity record, which is a different case from a
    // record still under review.
    std::optional<IKycdocModel> kyc;
    // The page name the wallet scene is expected to be loaded with.
    const char* page;
};

void PrintTo(const WithdrawCase& c, std::ostream* out)
{
    *out << c.name;
}

// Fills in the two fields these cases depend on and leaves the rest at their defaults. In the
// cases below 200 is the verified status and 101 the one under review.
IKycdocModel kyc(int status, const char* mobile)
{
    IKycdocModel record;
    record.status = status;
    record.mobile_no = mobile;
    return record;
}

class WithdrawRouteTest : public PagesTest, public ::testing::WithParamInterface<WithdrawCase> { };

TEST_P(WithdrawRouteTest, WithdrawalNeedsAVerifiedIdentityAndNumber)
{
    enterLobby();
    // The record goes straight into the cache once the lobby is up, so no sandbox account has to
    // be brought into that state.
    WalletApi::userKycdocCache = GetParam().kyc;
    click(u"playerInfo/headBG"_s);
    click(profile + u"back_content/withdraw/Button"_s);
    ASSERT_TRUE(reachesScene(u"wallet"_s));
    // All four cases reach the same scene; the page in the load options is what tells the
    // withdrawal from the identity form.
    EXPECT_EQ(ResLoder::loadOpts()->page, GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(Cases, WithdrawRouteTest,
    ::testing::Values(WithdrawCase { "Verified", kyc(200, "919811122233"), "withdraw" },
        WithdrawCase { "VerifiedWithoutNumber", kyc(200, ""), "kycdoc" },
        WithdrawCase { "UnderReview", kyc(101, "919811122233"), "kycdoc" },
        WithdrawCase { "NoRecord", std::nullopt, "kycdoc" }),
    [](const auto& info) { return std::string(info.param.name); });

struct WalletCase {
    const char* name;
    // False stands for a player in a listed state, where the wallet opens only with a verified
    // identity.
    bool legalState;
    std::optional<IKycdocModel> kyc;
    bool opens;
};

void PrintTo(const WalletCase& c, std::ostream* out)
{
    *out << c.name;
}

class WalletGateTest : public PagesTest, public ::testing::WithParamInterface<WalletCase> { };

TEST_P(WalletGateTest, TheWalletButtonsFollowTheStateRule)
{
    const WalletCase& c = GetParam();
    enterLobby();
    Config::isLegalState = c.legalState;
    WalletApi::userKycdocCache = c.kyc;
    // Set to something other than 0, so that the check for 0 at the end shows that opening the
    // wallet reset it.
    Constants::currentType = 2;
    click(u"wallet_btn"_s);
    if (!c.opens) {
        EXPECT_EQ(nextMessage(), text(u"text_illegal_state_confirm"_s));
        // The second button must obey the same rule as the first, and neither may leave the hall.
        click(u"addcash_btn"_s);
        EXPECT_EQ(nextMessage(), text(u"text_illegal_state_confirm"_s));
        EXPECT_EQ(sceneName(), u"hall"_s);
        return;
    }
    ASSERT_TRUE(reachesScene(u"wallet"_s));
    EXPECT_EQ(ResLoder::loadOpts()->page, "balance");
    EXPECT_EQ(Constants::currentType, 0);
}

// A verified record without a number is enough here, whereas the withdrawal route above sends the
// same record to the identity form.
INSTANTIATE_TEST_SUITE_P(Cases, WalletGateTest,
    ::testing::Values(WalletCase { "AllowedState", true, std::nullopt, true },
        WalletCase { "ListedStateUnverified", false, kyc(101, ""), false },
        WalletCase { "ListedStateNoRecord", false, std::nullopt, false },
        WalletCase { "ListedStateVerified", false, kyc(200, ""), true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagesTest, SupportOpensTheChat)
{
    enterLobby();
    click(u"Bottons/logout/support_btn"_s);
    // The request leaves a line in the log, which is what can be observed here.
    EXPECT_TRUE(engine::Log::instance().contains(u"host: support chat requested"_s));
}

TEST_F(PagesTest, APictureFromDiskBecomesTheAvatar)
{
    enterLobby();
    const QString picture = dataDir.file(u"me.png"_s);
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x88, 0xcc));
    ASSERT_TRUE(image.save(picture));
    const auto data = PhotoSelect::avatarData(picture);
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->startsWith(u"data:image/jpeg;base64,"_s));
    // The prefix checked above is 23 characters long, so mid(23) leaves just the base64 text.
    // Decoding it shows that the picture was brought from 300 by 200 to the avatar's size.
    const QImage sent = QImage::fromData(QByteArray::fromBase64(data->mid(23).toLatin1()));
    EXPECT_EQ(sent.size(), QSize(PhotoSelect::cWidth, PhotoSelect::cHeight));

    click(u"playerInfo/headBG"_s);
    click(profile + u"back_name/view_head"_s);
    ASSERT_TRUE(shown(u"page_root/pageselect"_s));
    // On the desktop the gallery is a file chooser, made when it is first asked for.
    const engine::Node select = node(u"page_root/pageselect"_s);
    EXPECT_EQ(select.property("chooser").value<QObject*>(), nullptr);
    click(u"page_root/pageselect/content/gallery"_s);
    QObject* chooser = select.property("chooser").value<QObject*>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->property("visible").toBool());
    // The chooser is closed unused and the chosen file is handed to the page directly, as if the
    // player had picked it.
    QMetaObject::invokeMethod(chooser, "close");
    EXPECT_TRUE(hall()._hallPages->select().onFileChosen(QUrl::fromLocalFile(picture)));
    EXPECT_FALSE(shown(u"page_root/pageselect"_s));
    // The upload finishes later; the new address in the cached profile marks its end, and the
    // sandbox's account must then hold the same one.
    ASSERT_TRUE(waitFor(
        [] { return UserApi::userProfileCache->img.find("/face/upload/") != std::string::npos; }));
    EXPECT_EQ(
        sandbox->accounts().profile(uid, sandbox->origin())["img"], UserApi::userProfileCache->img);

    const QString notPicture = dataDir.file(u"notes.txt"_s);
    QFile file(notPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    EXPECT_FALSE(hall()._hallPages->select().onFileChosen(QUrl::fromLocalFile(notPicture)));
    EXPECT_EQ(nextMessage(), text(u"text_photo_unreadable"_s));
}

TEST_F(PagesTest, EmptyNamesAndRefusedPicturesChangeNothing)
{
    // With a deposit made, renaming is allowed, so the empty name is the only reason left for
    // nothing to change.
    setTotalDeposit(10000);
    enterLobby();
    const std::string img = UserApi::userProfileCache->img;
    // Posted on the event bus directly, which tests the handler without the input field in front
    // of it.
    Constants::EventBus().Post(u"name_update"_s, QString());
    settle();
    EXPECT_EQ(UserApi::userProfileCache->name, "Asha Rao");
    EXPECT_EQ(profileName(), "Asha Rao");

    Constants::EventBus().Post(u"uploadImageSuccess"_s, u"ftp://example.com/me.png"_s);
    const QString refusal = nextMessage();
    EXPECT_TRUE(refusal.startsWith(text(u"text_Failed_image"_s))) << refusal.toStdString();
    // The message must be longer than the fixed text it starts with, since the reason follows it.
    EXPECT_GT(refusal.size(), text(u"text_Failed_image"_s).size()) << "with the server's reason";
    EXPECT_EQ(UserApi::userProfileCache->img, img);
}

// --- menu pages -------------------------------------------------------------------------------

TEST_F(PagesTest, SettingsArePersisted)
{
    enterLobby();
    openMenu(u"setting"_s);
    ASSERT_TRUE(shown(u"page_root/page_setting"_s));
    const QString knob = settings + u"sound/Toggle_sound/Background"_s;
    EXPECT_EQ(node(knob).position(), QPointF(57, -3)) << "on: the knob on the right";
    EXPECT_EQ(node(knob + u"/Text"_s).text(), text(u"text_switch_on"_s));

    click(settings + u"sound/Toggle_sound"_s);
    EXPECT_EQ(Constants::store().get(u"user_settings_sound"_s), u"0"_s);
    EXPECT_EQ(node(knob).position(), QPointF(-57, -3)) << "off: the knob on the left";
    EXPECT_EQ(node(knob + u"/Text"_s).text(), text(u"text_switch_off"_s));
    click(settings + u"effect/Toggle_effect"_s);
    // The effect switch is stored under the vibration key.
    EXPECT_EQ(Constants::store().get(u"user_settings_vibration"_s), u"0"_s);

    // A new lobby shows what was stored.
    reloadLobby();
    openMenu(u"setting"_s);
    EXPECT_EQ(node(knob).position(), QPointF(-57, -3)) << "off: the knob on the left";
    click(settings + u"sound/Toggle_sound"_s);
    EXPECT_EQ(Constants::store().get(u"user_settings_sound"_s), u"1"_s);
    // The settings in memory must follow the switch as well as the stored value.
    EXPECT_EQ(Constants::settings().sound, 1);
}

TEST_F(PagesTest, LogoutAsksThenSignsOutToTheSignInScene)
{
    enterLobby();
    openMenu(u"out"_s);
    // Declining must leave both the scene and the access token as they were.
    answer(false);
    EXPECT_EQ(sceneName(), u"hall"_s);
    EXPECT_FALSE(Constants::getAccessToken().empty());

    openMenu(u"out"_s);
    answer(true);
    ASSERT_TRUE(reachesScene(u"login"_s));
    EXPECT_EQ(ResLoder::loadOpts()->page, "login");
    // The token has to be gone from memory and from the store, or the next start could pick up the
    // old session.
    EXPECT_TRUE(Constants::getAccessToken().empty());
    EXPECT_TRUE(Constants::store().get(u"access_token"_s).isEmpty());
    EXPECT_FALSE(Constants::world().connected());
}

TEST_F(PagesTest, HowToPlayStaysOpenRightAfterARegistration)
{
    // Must be set before the lobby loads, because the page opens by itself during loading.
    Config::register_ = true;
    loadLobby();
    ASSERT_TRUE(shown(u"page_root/howToPlay"_s));
    et::stepSeconds(1);
    click(u"page_root/howToPlay/bg/close"_s);
    EXPECT_TRUE(shown(u"page_root/howToPlay"_s)) << "not closable during the first 3 s";

    // The tabs work while closing is still blocked.
    click(u"page_root/howToPlay/bg/left/tab3"_s);
    EXPECT_TRUE(shown(u"page_root/howToPlay/bg/right/page3"_s));
    EXPECT_FALSE(shown(u"page_root/howToPlay/bg/right/page1"_s));
    EXPECT_EQ(
        node(u"page_root/howToPlay/bg/left/Checkmark/Label"_s).text(), text(u"text_how_tab_3"_s));
    EXPECT_EQ(node(u"page_root/howToPlay/bg/left/Checkmark"_s).position(),
        node(u"page_root/howToPlay/bg/left/tab3"_s).position());

    // Together with the second above this makes 3.5 s, past the 3 s limit, and the flag is cleared
    // by then.
    et::stepSeconds(2.5);
    ASSERT_FALSE(Config::register_);
    click(u"page_root/howToPlay/bg/close"_s);
    EXPECT_FALSE(shown(u"page_root/howToPlay"_s));
}

TEST_F(PagesTest, TheInvoiceOpensInTheBrowser)
{
    std::vector<QUrl> opened;
    // Records the addresses instead of opening a browser, and returns true to report success. The
    // previous opener is put back at the end.
    const auto previous = engine::setUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    enterLobby();
    openMenu(u"gstRelated"_s);
    ASSERT_TRUE(shown(u"page_root/invoice"_s));
    click(u"page_root/invoice/bg/select"_s);
    EXPECT_TRUE(waitFor([&opened] { return !opened.empty(); }));
    EXPECT_FALSE(shown(u"page_root/invoice"_s));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].toString().startsWith(sandbox->origin()))
        << opened[0].toString().toStdString();

    // The terms open from the menu at once, so nothing is awaited; they are the second address
    // recorded.
    openMenu(u"terms"_s);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].toString().toStdString(), Config::termsUrl);
    engine::setUrlOpener(previous);
}

// --- resending refused reports ------------------------------------------------------------

int attempts = 0;
// Stands for a send that fails each time. The count is kept outside because resend is given a
// plain function.
engine::Task<bool> refused()
{
    ++attempts;
    co_return false;
}

TEST_F(PagesTest, ARefusedReportIsSentAgainFourTimesWithGrowingPauses)
{
    enterLobby();
    attempts = 0;
    engine::Flows owner(u"test"_s);
    owner.spawn(u"resend"_s, Retry::resend(u"the report"_s, &refused));
    // Tries two to five at 1, 3, 7 and 15 seconds.
    const std::vector<std::pair<double, int>> timeline { { 0.9, 0 }, { 0.2, 1 }, { 1.7, 1 },
        { 0.4, 2 }, { 3.6, 2 }, { 0.4, 3 }, { 7.6, 3 }, { 0.4, 4 }, { 30, 4 } };
    // Each pair is a step in seconds and the total of attempts expected after it, placed just
    // before and just after each try: 0.9 s gives 0, 1.1 s gives 1, 2.8 s still 1, 3.2 s gives 2.
    // The pauses double from 1 to 8 s. The first try counts as already made, so four calls here
    // are logged as five refusals.
    for (const auto& [seconds, expected] : timeline) {
        et::stepSeconds(seconds);
        EXPECT_EQ(attempts, expected) << "a step of " << seconds << " s";
    }
    EXPECT_TRUE(engine::Log::instance().contains(u"the report: refused 5 times, not sent again"_s));
}

TEST_F(PagesTest, ARefusedPhoneDescriptionIsNotSentWithoutEnd)
{
    // Longer than the server accepts: every upload is refused.
    Config::userPhoneInfo = std::string(5000, 'x');
    enterLobby();
    // Twenty seconds go past the last retry, which comes 15 s after the first refusal, and leave
    // some time for the uploads themselves.
    for (int i = 0; i < 20; ++i)
        et::stepSeconds(1);
    settle();
    EXPECT_TRUE(waitFor([] {
        return engine::Log::instance().contains(
            u"phone information: refused 5 times, not sent again"_s);
    }));
}

} // namespace
