// Renders every page the lobby opens, with real data from a fresh local backend, in English and
// in Hindi: the room lists, practice, the daily bonus, the first-deposit offer, the inbox (full
// and empty), the profile and photo picker, the menu, the language choice, how to play, settings,
// the invoice, the logout question, a message box and a toast. Not a test: run by
// scripts/lobby-screenshots, which passes the output folder in LOBBY_SHOTS_DIR.
#include "engine/store/KeyValueStore.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "tests/lobby/HallFixture.h"
#include "tests/support/WindowPicture.h"

#include <QDateTime>
#include <QDir>
#include <QImage>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

// One run per language: the parameter is the name handed to enterLobby(), and save() uses it to
// mark Hindi pictures. A step leaves the lobby in a state the next can start from, by closing what
// it opened or by loading the lobby again.
class LobbyShots : public HallFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Steps 0.6 seconds so that movement can end before the picture is taken. A failed ASSERT
    // leaves save() alone, so the pages that follow are still rendered.
    void save(const QString& name)
    {
        et::stepSeconds(0.6);
        settle();
        const bool hindi = QString::fromLatin1(GetParam()) == u"hindi"_s;
        ASSERT_TRUE(saveWindowPicture(*engine, "LOBBY_SHOTS_DIR", name, hindi))
            << name.toStdString();
    }
    // Unlike addMessage() it takes its own details and an age in seconds, subtracted from now: 600
    // is ten minutes ago, 90000 is 25 hours ago. The texts are joined into the SQL between single
    // quotes, so they must not contain an apostrophe.
    void message(const std::string& id, const std::string& name, const std::string& details,
        int type, int reward, std::int64_t age)
    {
        sql("INSERT INTO messages (id, uid, name, details, type, reward, done, created_at) "
            "VALUES ('"
            + id + "', " + std::to_string(uid) + ", '" + name + "', '" + details + "', "
            + std::to_string(type) + ", " + std::to_string(reward) + ", 0, "
            + std::to_string(QDateTime::currentSecsSinceEpoch() - age) + ")");
    }
    // The item is clicked only after the menu has had 0.3 seconds to open; the second wait is for
    // the page it leads to.
    void openMenu(const QString& item)
    {
        click(u"Bottons/logout/setting_btn"_s);
        et::stepSeconds(0.3);
        click(u"page_root/more/menu/"_s + item);
        et::stepSeconds(0.3);
        settle();
    }
    void rooms(const QString& button, const QString& name)
    {
        click(u"gameBtns/"_s + button);
        // The rows can arrive after the click, and a picture taken at once could show an empty
        // list.
        ASSERT_TRUE(waitFor(
            [this] { return !node(u"room_view/roomList/Viewport/Content"_s).children().empty(); }));
        save(name);
        // Back to the variant buttons, where the next rooms() call begins.
        click(u"room_view/topPanel/back"_s);
    }
};

TEST_P(LobbyShots, RenderPages)
{
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    setBalance(50000, 12550);
    setTotalDeposit(50000);
    // A count of 3, last recorded 86400 seconds ago, which is one day.
    setDailyRecord(3, now - 86400);
    message("m-1", "Welcome bonus",
        "Your welcome bonus is ready: collect it and play a cash table.", 1, 2500, 600);
    message("m-2", "Weekend tournament",
        "Play any Pool table this weekend for a share of the prize pool.", 0, 0, 7200);
    message(
        "m-3", "Referral reward", "A friend joined with your code. Thank you!", 1, 10000, 90000);
    enterLobby(QString::fromLatin1(GetParam()));

    ASSERT_TRUE(shown(u"page_root/message"_s)) << "waiting messages open the inbox";
    save(u"inbox"_s);
    // The reward box needs a reward in the first row. Both ends of the list are of type 1, m-1 as
    // the newest and m-3 as the oldest, so either order by age serves.
    const engine::Node first
        = node(u"page_root/message/ScrollView/Viewport/Content"_s).children().front();
    et::click(first.child(u"Button"_s));
    settle();
    save(u"inbox-reward"_s);
    click(u"page_root/message/content/close"_s);
    click(u"page_root/message/close"_s);
    sql("UPDATE messages SET done = 1"); // so that the inbox does not open again on a reload

    rooms(u"Point_btn"_s, u"rooms-points"_s);
    rooms(u"Pool_btn"_s, u"rooms-pool"_s);
    rooms(u"Deal_btn"_s, u"rooms-deals"_s);

    click(u"gameBtns/Practice_btn"_s);
    ASSERT_TRUE(shown(u"page_root/practice"_s));
    save(u"practice"_s);
    // The new lobby comes up with its pages closed, so the open one needs no closing by hand.
    reloadLobby();

    click(u"Bottons/logout/message_btn"_s);
    ASSERT_TRUE(waitFor([this] { return shown(u"page_root/message/empty"_s); }));
    save(u"inbox-empty"_s);
    reloadLobby();

    click(u"playerInfo/headBG"_s);
    ASSERT_TRUE(waitFor([this] { return shown(u"page_root/page_profile"_s); }));
    save(u"profile"_s);
    click(u"page_root/page_profile/back_name/view_head"_s);
    ASSERT_TRUE(waitFor([this] { return shown(u"page_root/pageselect"_s); }));
    save(u"photo-picker"_s);
    reloadLobby();

    click(u"Bottons/logout/setting_btn"_s);
    save(u"menu"_s);
    reloadLobby();
    openMenu(u"howPlay"_s);
    ASSERT_TRUE(shown(u"page_root/howToPlay"_s));
    save(u"how-to-play"_s);
    reloadLobby();
    openMenu(u"language"_s);
    ASSERT_TRUE(waitFor([this] { return shown(u"page_root/language"_s); }));
    save(u"language"_s);
    reloadLobby();
    openMenu(u"setting"_s);
    ASSERT_TRUE(shown(u"page_root/page_setting"_s));
    click(u"page_root/page_setting/effect/Toggle_effect"_s); // one switch on, one off
    save(u"settings"_s);
    reloadLobby();
    openMenu(u"gstRelated"_s);
    ASSERT_TRUE(shown(u"page_root/invoice"_s));
    save(u"invoice"_s);
    reloadLobby();
    openMenu(u"out"_s);
    ASSERT_TRUE(waitFor([this] { return !messages(u"QuestionBox"_s).isEmpty(); }));
    save(u"logout-question"_s);
    // Answering no keeps the player signed in for the pictures that follow.
    answer(false);

    PlayerMessage::showText(u"text_modify_information"_s);
    ASSERT_TRUE(waitFor([this] { return !messages().isEmpty(); }));
    save(u"message-box"_s);
    // Confirmed first, so that the box is gone from the toast's picture.
    confirmMessages();
    PlayerMessage::toast(u"text_get_daily"_s);
    ASSERT_TRUE(waitFor([this] { return !toasts().isEmpty(); }));
    save(u"toast"_s);

    // The offer opens on its own for a player who has not deposited yet.
    setTotalDeposit(0);
    // loadLobby() stored today's date here, which holds the offer back. reloadLobby() does not
    // store it again, so removing it once is enough.
    Constants::store().remove(u"dayFirstChargeShowDate"_s);
    reloadLobby();
    ASSERT_TRUE(waitFor([this] { return shown(u"page_root/activity"_s); }));
    save(u"first-deposit"_s);
    click(u"page_root/activity/close"_s);
    click(u"Bottons/logout/activity_btn"_s);
    ASSERT_TRUE(waitFor([this] { return shown(u"page_root/daily"_s); }));
    save(u"daily"_s);
}

// The parameter becomes the end of the test's name, as in RenderPages/en; googletest takes
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Languages, LobbyShots, ::testing::Values("en", "hindi"),
    [](const auto& info) { return std::string(info.param); });

} // namespace
