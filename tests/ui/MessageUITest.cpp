// MessageUI and its boxes, driven through the event bus and real taps.
#include "ui/MessageUI.h"

#include "core/events/EventBus.h"
#include "engine/testing/Testing.h"
#include "tests/ui/UiScene.h"
#include "ui/MessageBoxBase.h"

#include <QQuickItem>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using engine::Node;
namespace et = engine::testing;

namespace {

// Each test gets a fresh scene, bus and MessageUI. Most tests post an option on the bus, then look
// at the children of the layer, where the boxes appear.
class MessageUITest : public UiScene {
protected:
    void SetUp() override
    {
        UiScene::SetUp();
        layer = root.child(QStringLiteral("MessageUI"));
        messages = std::make_unique<MessageUI>(layer, bus);
    }
    void TearDown() override
    {
        // The MessageUI works on nodes of the scene and listens on the bus, so it ends before the
        // scene is torn down.
        messages.reset();
        UiScene::TearDown();
    }

    // The boxes on the layer, lowest first.
    std::vector<Node> boxes() const
    {
        // The blocker is a child of the same layer and is skipped by name. The list is a snapshot:
        // call again after a tap, a key or a time step.
        std::vector<Node> found;
        for (const Node& child : layer.children())
            if (child.name() != QStringLiteral("block") && child.isValid())
                found.push_back(child);
        return found;
    }
    Node block() const { return layer.child(QStringLiteral("block")); }

    static OptionBase option(const QString& message, QStringList* log = nullptr)
    {
        OptionBase op;
        op.message = message;
        // Without a log both callbacks stay unset, which tests a box that has no action. With one,
        // the callbacks keep the pointer, so the list must outlive the box.
        if (log) {
            op.confirmCallBack = [log] { *log << QStringLiteral("confirm"); };
            op.cancleCallBack = [log] { *log << QStringLiteral("cancel"); };
        }
        return op;
    }

    EventBus bus;
    Node layer;
    std::unique_ptr<MessageUI> messages;
};

TEST_F(MessageUITest, MessagesStackAndTheLaterOneIsOnTop)
{
    bus.Post(QStringLiteral("message_open"), option(QStringLiteral("first")));
    QStringList actions;
    OptionBase second = option(QStringLiteral("second"));
    // Set from inside the callback, because the order of closing and acting can't be told once the
    // tap has returned. One box is left at that moment, the first, yet the blocker is already
    // hidden.
    bool boxGoneFirst = false;
    second.confirmCallBack = [&] {
        actions << QStringLiteral("confirm");
        // A message box closes before it acts.
        boxGoneFirst = boxes().size() == 1 && !block().isVisible();
    };
    bus.Post(QStringLiteral("message_open"), second);

    auto shown = boxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].child(QStringLiteral("content")).text(), QStringLiteral("first"));
    EXPECT_EQ(shown[1].child(QStringLiteral("content")).text(), QStringLiteral("second"));
    EXPECT_GT(shown[1].siblingIndex(), shown[0].siblingIndex());
    EXPECT_EQ(shown[1].position(), QPointF(0, 0));
    EXPECT_TRUE(block().isVisible());

    // The later box covers the earlier one; its button is the one that gets the tap.
    et::click(shown[1].child(QStringLiteral("confirm")));
    EXPECT_EQ(actions, QStringList({ QStringLiteral("confirm") }));
    EXPECT_TRUE(boxGoneFirst);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(shown[0].isVisible());

    et::click(shown[0].child(QStringLiteral("confirm"))); // no action: only closes
    EXPECT_TRUE(boxes().empty());
    et::stepFrames(1);
}

// A question acts first and closes afterwards, the reverse of a message box. An action that looks
// at the open boxes therefore still finds the question among them.
TEST_F(MessageUITest, QuestionAnswersRunTheirActionBeforeClosing)
{
    QStringList log;
    OptionBase op = option(QStringLiteral("Leave the table?"), &log);
    bool openWhileActing = false;
    // Replaces the callback set by option(), so it has to write the log entry itself.
    op.confirmCallBack = [&] {
        log << QStringLiteral("confirm");
        openWhileActing = boxes().size() == 1 && block().isVisible();
    };
    bus.Post(QStringLiteral("question_open"), op);
    et::click(boxes().at(0).child(QStringLiteral("yes")));
    EXPECT_EQ(log, QStringList({ QStringLiteral("confirm") }));
    EXPECT_TRUE(openWhileActing);
    EXPECT_TRUE(boxes().empty());

    log.clear();
    bus.Post(QStringLiteral("question_open"), option(QStringLiteral("q"), &log));
    et::click(boxes().at(0).child(QStringLiteral("no")));
    EXPECT_EQ(log, QStringList({ QStringLiteral("cancel") }));

    log.clear();
    bus.Post(QStringLiteral("question_open"), option(QStringLiteral("q"), &log));
    // The close button is not an answer: neither callback runs, unlike "no", which runs the cancel
    // one.
    et::click(boxes().at(0).child(QStringLiteral("close_btn")));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(boxes().empty());

    // A failing answer still closes the box.
    OptionBase failing = option(QStringLiteral("q"));
    // The exception must not escape through the tap. It is caught on the way, its text goes to the
    // log, and the box closes as after a normal answer.
    failing.confirmCallBack = [] { throw std::runtime_error("no room"); };
    bus.Post(QStringLiteral("question_open"), failing);
    et::click(boxes().at(0).child(QStringLiteral("yes")));
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(engine::Log::instance().contains(QStringLiteral("no room")));
}

TEST_F(MessageUITest, ForceKeepsTheBoxOpenOnCancelButNotOnConfirm)
{
    QStringList log;
    OptionBase op = option(QStringLiteral("Network error"), &log);
    op.force = true;
    // Called directly instead of through the bus, because the test needs the returned box to
    // cancel it without a key press.
    MessageBoxBase* forced = messages->onMessageOpen(op);
    ASSERT_NE(forced, nullptr);
    forced->onCancleAction(); // a back key
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(log.isEmpty());
    et::click(boxes().at(0).child(QStringLiteral("confirm")));
    EXPECT_EQ(log, QStringList({ QStringLiteral("confirm") }));
    EXPECT_TRUE(boxes().empty());

    // Without force, the cancel action closes the box and confirms.
    log.clear();
    // option() set a cancel callback too, so the single "confirm" in the log shows that a message
    // box does not use it.
    messages->onMessageOpen(option(QStringLiteral("again"), &log))->onCancleAction();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(log, QStringList({ QStringLiteral("confirm") }));
}

TEST_F(MessageUITest, ToastLastsTwoPointEightSecondsWithoutTheBlocker)
{
    bus.Post(QStringLiteral("toast_message"), option(QStringLiteral("Unstable network ...")));
    ASSERT_EQ(boxes().size(), 1u);
    Node toast = boxes().at(0);
    EXPECT_EQ(
        toast.child(QStringLiteral("text_msg")).text(), QStringLiteral("Unstable network ..."));
    EXPECT_FALSE(block().isVisible());
    // The two steps add up to 2.8 s. Checking at 2.75 s as well catches a toast that ends too
    // early, not only one that stays too long.
    et::stepSeconds(2.75);
    EXPECT_TRUE(toast.isVisible());
    et::stepSeconds(0.05);
    // The handle itself turns false: the toast's node is gone, not merely hidden.
    EXPECT_FALSE(toast);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(MessageUITest, TheBlockerIsSharedByAllBoxes)
{
    // The message box is what shows the blocker here, since a toast alone leaves it hidden.
    // Whichever box ends first hides it for both.
    bus.Post(QStringLiteral("message_open"), option(QStringLiteral("one")));
    bus.Post(QStringLiteral("toast_message"), option(QStringLiteral("two")));
    EXPECT_TRUE(block().isVisible());
    // The toast's end hides the blocker although the message box is still open.
    et::stepSeconds(2.8);
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_FALSE(block().isVisible());
}

// Keys go to one box at a time, the newest. Escape first reaches the question, and only the second
// Escape reaches the message beneath it.
TEST_F(MessageUITest, TheBackKeyCancelsTheNewestBoxAndEnterConfirmsIt)
{
    QStringList log;
    bus.Post(QStringLiteral("message_open"), option(QStringLiteral("message"), &log));
    bus.Post(QStringLiteral("question_open"), option(QStringLiteral("question"), &log));
    ASSERT_EQ(boxes().size(), 2u);

    // Backing out of a question answers nothing.
    et::pressKey(Qt::Key_Escape);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(log.isEmpty()) << log.join(u',').toStdString();
    // A message box's cancel action closes it and runs its action.
    et::pressKey(Qt::Key_Escape);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(log, QStringList { QStringLiteral("confirm") });

    // The log is not cleared after the message box, so its "confirm" is still there and the final
    // list holds two entries, the second from the forced box.
    OptionBase forced = option(QStringLiteral("forced"), &log);
    forced.force = true;
    bus.Post(QStringLiteral("message_open"), forced);
    et::pressKey(Qt::Key_Escape);
    EXPECT_EQ(boxes().size(), 1u) << "a forced box stays";
    et::pressKey(Qt::Key_Return);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(log, QStringList({ QStringLiteral("confirm"), QStringLiteral("confirm") }));
}

TEST_F(MessageUITest, ToastsCoverNoTextAndNoOtherToast)
{
    // Measures what a toast draws as the union of its direct children's rectangles in scene
    // coordinates, without the toast's own rectangle. The union starts from a null rectangle,
    // which adds nothing to it.
    const auto drawn = [](const Node& toast) {
        QRectF rect;
        for (const QQuickItem* part : toast.item()->childItems())
            rect |= part->mapRectToScene(part->boundingRect());
        return rect;
    };
    const QQuickItem* label = engine->sceneRoot().child(QStringLiteral("label")).item();
    const QRectF labelRect = label->mapRectToScene(label->boundingRect());
    bus.Post(QStringLiteral("toast_message"), option(QStringLiteral("PIN sent")));
    // Posted while the first toast is still up, so the two have to find separate places.
    bus.Post(QStringLiteral("toast_message"), option(QStringLiteral("Saved")));
    ASSERT_EQ(boxes().size(), 2u);
    const QRectF first = drawn(boxes()[0]);
    const QRectF second = drawn(boxes()[1]);
    EXPECT_FALSE(first.intersects(labelRect));
    EXPECT_FALSE(second.intersects(labelRect));
    EXPECT_FALSE(first.intersects(second));
    // Still near the middle, where a toast is looked for.
    EXPECT_LT(std::abs(first.center().y() - 360), 120);
}

TEST_F(MessageUITest, EndedMessageUIStopsListening)
{
    // A payload of the wrong type is logged and dropped. It neither throws out of Post nor leaves
    // an empty box on the layer.
    bus.Post(QStringLiteral("message_open"), QStringLiteral("not an option"));
    EXPECT_TRUE(engine::Log::instance().contains(
        QStringLiteral("message_open: the payload is not an OptionBase")));
    EXPECT_TRUE(boxes().empty());

    // The bus and the layer belong to the fixture and live on, so the post is still made and a box
    // would still be counted if a listener had remained.
    messages.reset();
    bus.Post(QStringLiteral("message_open"), option(QStringLiteral("nobody shows this")));
    EXPECT_TRUE(boxes().empty());
}

} // namespace
