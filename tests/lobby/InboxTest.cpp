/*
 * Checks the inbox from both ends: what the page lists and what the backend's messages table
 * records. Tests put messages in before enterLobby(), because the lobby reads the inbox during its
 * start, then work the page by clicks and keys. A type 1 message is a reward that stays listed
 * until collected, a type 0 message a notice that is read by opening it. The two helpers supply
 * the evidence, rows() from the scene and readOnServer() from the database.
 */
#include "api/UserApi.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/Testing.h"
#include "lobby/Hall.h"
#include "lobby/HallPages.h"
#include "lobby/Message.h"
#include "lobby/ShortDate.h"
#include "registry/Constants.h"
#include "sandbox/Database.h"
#include "tests/lobby/HallFixture.h"

#include <SQLiteCpp/Statement.h>

using namespace Qt::StringLiterals;

namespace {

const QString page = u"page_root/message"_s;

class InboxTest : public HallFixture {
protected:
    // Takes the visible children whose names begin with "item", so hidden rows are left out. The
    // vector is a snapshot, so tests call this afresh after a step that changes the list.
    std::vector<engine::Node> rows() const
    {
        std::vector<engine::Node> out;
        for (const engine::Node& row : node(page + u"/ScrollView/Viewport/Content"_s).children())
            if (row.name().startsWith(u"item"_s) && row.isVisible())
                out.push_back(row);
        return out;
    }
    // False for an unknown id as well as for a waiting message, since executeStep() then finds no
    // row.
    bool readOnServer(const std::string& id)
    {
        SQLite::Statement q(sandbox->database().sql(), "SELECT done FROM messages WHERE id = ?");
        q.bind(1, id);
        return q.executeStep() && q.getColumn(0).getInt() == 1;
    }
};

TEST_F(InboxTest, AnEmptyInboxHasNoDotAndDoesNotOpenByItself)
{
    enterLobby();
    EXPECT_FALSE(shown(u"Bottons/logout/message_btn/red"_s));
    EXPECT_FALSE(shown(page));
    click(u"Bottons/logout/message_btn"_s);
    ASSERT_TRUE(shown(page));
    EXPECT_TRUE(shown(page + u"/empty"_s));
    EXPECT_TRUE(rows().empty());
}

TEST_F(InboxTest, ANoticeIsReadOnOpeningAndARewardIsCollected)
{
    addMessage("m-reward", "Festival bonus", 1, 2500);
    addMessage("m-notice", "Table rules", 0, 0);
    enterLobby();
    ASSERT_TRUE(shown(page)) << "waiting messages open the inbox";
    EXPECT_TRUE(shown(u"Bottons/logout/message_btn/red"_s));
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0].child(u"title"_s).text(), u"Festival bonus"_s);
    EXPECT_TRUE(rows()[0].child(u"logo/gold"_s).isVisible());
    EXPECT_FALSE(rows()[1].child(u"logo/gold"_s).isVisible());

    // A notice leaves the list at once, shows its text without a collect button, and is read.
    engine::testing::click(rows()[1].child(u"Button"_s));
    settle();
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_TRUE(shown(page + u"/content"_s));
    EXPECT_EQ(node(page + u"/content/Text"_s).text(), u"Details of Table rules"_s);
    EXPECT_FALSE(shown(page + u"/content/Button"_s));
    // The row can go before the server has answered, so the database is polled here instead of
    // read once.
    EXPECT_TRUE(waitFor([this] { return readOnServer("m-notice"); }));
    click(page + u"/content/close"_s);
    EXPECT_FALSE(shown(page + u"/content"_s));

    // A reward stays listed until the server confirms the collection.
    engine::testing::click(rows()[0].child(u"Button"_s));
    settle();
    EXPECT_EQ(rows().size(), 1u);
    ASSERT_TRUE(shown(page + u"/content/Button"_s));
    click(page + u"/content/Button"_s);
    // The reward of 2500 paise is the ₹25 of this text, and the cached cashback must reach the
    // same 2500.
    EXPECT_EQ(nextMessage(), u"You received a bonus of ₹25"_s);
    EXPECT_TRUE(waitFor([] { return UserApi::userProfileCache->cashback == 2500; }));
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(shown(page + u"/empty"_s));
    EXPECT_FALSE(shown(u"Bottons/logout/message_btn/red"_s));
}

TEST_F(InboxTest, ARewardOpenedWhileANoticeIsStillBeingReadCanBeCollected)
{
    addMessage("m-reward", "Festival bonus", 1, 2500);
    addMessage("m-notice", "Table rules", 0, 0);
    enterLobby();
    ASSERT_EQ(rows().size(), 2u);
    // Frames only, no events: the notice's read request stays unanswered meanwhile.
    engine::testing::click(rows()[1].child(u"Button"_s));
    // stepFrames() instead of settle(), and the free click function instead of the fixture's,
    // which settles: either would give the read request time to be answered, and the overlap would
    // be gone.
    engine::testing::stepFrames(2);
    engine::testing::click(page + u"/content/close"_s);
    engine::testing::click(rows()[0].child(u"Button"_s));
    engine::testing::stepFrames(2);
    ASSERT_TRUE(shown(page + u"/content/Button"_s));
    // Both kinds of message share this detail box, so the notice's pending request must not leave
    // the button disabled for the reward.
    ASSERT_TRUE(node(page + u"/content/Button"_s).isInteractable());
    click(page + u"/content/Button"_s);
    EXPECT_EQ(nextMessage(), u"You received a bonus of ₹25"_s);
    EXPECT_TRUE(waitFor([this] { return readOnServer("m-notice") && readOnServer("m-reward"); }));
}

TEST_F(InboxTest, WaitingMessagesOpenTheInboxOncePerLobbyVisit)
{
    addMessage("m-wait", "Weekend reward", 1, 1000);
    enterLobby();
    ASSERT_TRUE(shown(page));
    // The date is stored, yet it does not hold the inbox back for the day: the reload below opens
    // it again on the same date.
    EXPECT_EQ(Constants::store().get(u"messageShowDate"_s), todayShortDate());
    click(page + u"/close"_s);
    EXPECT_FALSE(shown(page));
    // A profile update keeps the red dot but does not push the inbox at the player again.
    Constants::EventBus().Post(u"user_profile_update"_s);
    settle();
    EXPECT_FALSE(shown(page));
    EXPECT_TRUE(shown(u"Bottons/logout/message_btn/red"_s));
    // The next visit of the lobby opens it once more.
    reloadLobby();
    EXPECT_TRUE(shown(page));
}

TEST_F(InboxTest, EscapeClosesTheDetailBoxThenTheInbox)
{
    addMessage("m-esc", "Weekend reward", 1, 1000);
    enterLobby();
    ASSERT_TRUE(shown(page));
    engine::testing::click(rows()[0].child(u"Button"_s));
    settle();
    ASSERT_TRUE(shown(page + u"/content"_s));
    EXPECT_FALSE(shown(page + u"/close"_s)) << "one close button while the box is open";

    // One press closes one layer: first the detail box, which brings the page's close button back,
    // then the page.
    engine::testing::pressKey(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(shown(page + u"/content"_s));
    EXPECT_TRUE(shown(page));
    EXPECT_TRUE(shown(page + u"/close"_s));
    engine::testing::pressKey(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(shown(page));

    // With no page open, Escape leaves a room list as its back button does.
    click(u"gameBtns/Pool_btn"_s);
    ASSERT_TRUE(shown(u"room_view"_s));
    engine::testing::pressKey(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(shown(u"room_view"_s));
}

TEST_F(InboxTest, ARefusedCollectionKeepsTheMessage)
{
    addMessage("m-gone", "Weekend reward", 1, 1000);
    enterLobby();
    ASSERT_EQ(rows().size(), 1u);
    // Collected meanwhile on another device: the server refuses this collection.
    sql("UPDATE messages SET done = 1 WHERE id = 'm-gone'");
    // The cached list still holds the message, so its row can be opened although the server has it
    // as done.
    engine::testing::click(rows()[0].child(u"Button"_s));
    settle();
    click(page + u"/content/Button"_s);
    const QString refusal = nextMessage();
    EXPECT_FALSE(refusal.isEmpty());
    // A missing message would also give a text that is not empty, so it is ruled out separately.
    EXPECT_NE(refusal, u"(no message)"_s);
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_TRUE(node(page + u"/content/Button"_s).isInteractable()) << "it can be tried again";
    EXPECT_EQ(UserApi::userProfileCache->cashback, 0);
}

TEST_F(InboxTest, ACollectionRemovesOnlyTheFirstMessageWithItsId)
{
    addMessage("m-twice", "Lucky draw", 1, 500);
    enterLobby();
    // The copy goes straight into the cache, as the server has one row; bindViewData() then
    // redraws the list from the cache, giving two rows with the id m-twice. Collecting must take
    // the size from 2 to 1, not to 0, as removing every match of the id would.
    UserApi::messageCache.push_back(UserApi::messageCache.front());
    Message& inbox = hall()._hallPages->message();
    inbox.bindViewData();
    ASSERT_EQ(rows().size(), 2u);
    engine::testing::click(rows()[0].child(u"Button"_s));
    settle();
    click(page + u"/content/Button"_s);
    nextMessage();
    ASSERT_TRUE(waitFor([] { return UserApi::messageCache.size() == 1; }));
    EXPECT_EQ(rows().size(), 1u);
}

} // namespace
