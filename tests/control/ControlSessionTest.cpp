// The control session on a small scene of its own: answers, element paths, and taps that go
// where Qt Quick would deliver them.
#include "control/ControlSession.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/testing/Testing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Loads a small scene without a window and talks to the session by text: commands go in as JSON
// lines, and answers and the exit code come back through callbacks into the fields below. Tests
// read the scene's own properties as well, since an "ok" alone would not prove that a press
// arrived.
class ControlSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::instance().setEcho(false);
        engine::EngineOptions options;
        options.sceneBaseUrl = QUrl::fromLocalFile(QStringLiteral(CONTROL_TEST_QML_DIR));
        options.showWindow = false;
        engine = std::make_unique<engine::Engine>(options);
        engine->loadScene(u"controls"_s);
        // The scene gets a frame before the session is built on its engine.
        engine::testing::stepFrames(1);
        session = std::make_unique<ControlSession>(
            *engine, [this](const QString& line) { answers.append(line); },
            [this](int code) { exitCode = code; });
    }
    void TearDown() override
    {
        // The session refers to the engine, so it is destroyed first.
        session.reset();
        engine.reset();
    }

    // Sends one command and steps frames until it is answered (or 10 s of real time pass).
    QJsonObject ask(const QString& line)
    {
        // The answer is recognised by the list growing past this count. A command answered at once
        // skips the loop; one that needs frames, such as a tap or a drag, gets them there.
        const qsizetype before = answers.size();
        session->command(line);
        QElapsedTimer clock;
        clock.start();
        while (answers.size() == before && clock.elapsed() < 10000) {
            engine::testing::stepFrames(1);
            QCoreApplication::processEvents();
        }
        // Exactly one answer is required: silence until the time limit fails here, and so does a
        // second answer.
        EXPECT_EQ(answers.size(), before + 1) << line.toStdString();
        // After a timeout the caller gets an empty object, whose "ok" reads as false, so its own
        // checks fail instead of reading an older answer.
        return answers.size() > before ? QJsonDocument::fromJson(answers.last().toUtf8()).object()
                                       : QJsonObject {};
    }
    QVariant property(const QString& path, const char* name)
    {
        return engine->sceneRoot().find(path).property(name);
    }

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<ControlSession> session;
    QStringList answers;
    // Stays -1 until the session reports an exit, which tells "not ended" from exit code 0.
    int exitCode = -1;
};

TEST_F(ControlSessionTest, TreeNamesElementsThroughUnnamedItemsInWindowPixels)
{
    const QJsonObject answer = ask(uR"({"cmd":"tree","depth":1})"_s);
    ASSERT_TRUE(answer.value(u"ok"_s).toBool());
    QJsonObject inner;
    QStringList paths;
    for (const QJsonValue& node : answer.value(u"nodes"_s).toArray()) {
        paths.append(node[u"path"_s].toString());
        if (node[u"path"_s] == u"inner"_s)
            inner = node.toObject();
    }
    EXPECT_TRUE(paths.contains(u"button"_s));
    EXPECT_TRUE(paths.contains(u"label"_s));
    EXPECT_FALSE(paths.contains(u"target/caption"_s)); // one level
    EXPECT_EQ(inner.value(u"x"_s).toInt(), 100);
    EXPECT_EQ(inner.value(u"y"_s).toInt(), 300);
    EXPECT_EQ(inner.value(u"w"_s).toInt(), 10);

    // Given a path, the tree lists what lies under that element and leaves out the element itself,
    // so one node is expected.
    const QJsonObject under = ask(uR"({"cmd":"tree","path":"target"})"_s);
    ASSERT_EQ(under.value(u"nodes"_s).toArray().size(), 1);
    const QJsonValue caption = under.value(u"nodes"_s).toArray().first();
    EXPECT_EQ(caption[u"path"_s], u"target/caption"_s);
    EXPECT_EQ(caption[u"text"_s], u"Go"_s);
    // An element without a text of its own shows its first text child's.
    EXPECT_EQ(ask(uR"({"cmd":"text","path":"target"})"_s).value(u"text"_s), u"Go"_s);
}

TEST_F(ControlSessionTest, TapsReachWhatAPressThereReaches)
{
    // The text lies over the button's centre and passes the press on.
    EXPECT_TRUE(ask(uR"({"cmd":"tap","path":"button"})"_s).value(u"ok"_s).toBool());
    // The button's own counter shows that the press arrived, and arrived once.
    EXPECT_EQ(property(u"button"_s, "taps").toInt(), 1);
    // A transparent item still takes the press.
    EXPECT_EQ(ask(uR"({"cmd":"tap","path":"target"})"_s).value(u"error"_s),
        uR"("target" is covered by "veil")"_s);
    // A refused tap answers with the reason and the element's path, so each cause has its own
    // wording: covered, hidden or disabled.
    EXPECT_EQ(
        ask(uR"({"cmd":"tap","path":"hidden"})"_s).value(u"error"_s), uR"("hidden" is hidden)"_s);
    // A disabled button passes the press on: the tap is refused as such.
    engine->sceneRoot().find(u"off"_s).item()->setEnabled(false);
    EXPECT_EQ(ask(uR"({"cmd":"tap","path":"off"})"_s).value(u"error"_s), uR"("off" is disabled)"_s);
    // A card under its neighbour is pressed on the part that shows.
    EXPECT_TRUE(ask(uR"({"cmd":"tap","path":"cardA"})"_s).value(u"ok"_s).toBool());
    // Aiming at a point the neighbour covers would have been refused or counted elsewhere; the
    // count of 1 belongs to this card.
    EXPECT_EQ(property(u"cardA"_s, "presses").toInt(), 1);
}

TEST_F(ControlSessionTest, ElementsSharingANameAreNumbered)
{
    const QJsonObject listed = ask(uR"({"cmd":"tree","path":"rows"})"_s);
    QStringList paths;
    for (const QJsonValue& node : listed.value(u"nodes"_s).toArray())
        paths.append(node[u"path"_s].toString());
    // The first of several equal names carries no number and the second starts at #2, so three
    // rows give row, row#2 and row#3.
    EXPECT_EQ(paths, QStringList({ u"rows/row"_s, u"rows/row#2"_s, u"rows/row#3"_s }));
    EXPECT_TRUE(ask(uR"({"cmd":"tap","path":"rows/row#3"})"_s).value(u"ok"_s).toBool());
    // The children are read directly from the item, so the check does not lean on the numbering it
    // tests. Those with another name are skipped.
    const QList<QQuickItem*> rows = engine->sceneRoot().find(u"rows"_s).item()->childItems();
    std::vector<int> taps;
    for (QQuickItem* row : rows)
        if (row->objectName() == u"row"_s)
            taps.push_back(row->property("taps").toInt());
    // Row #3 is the third in order, index 2 here, and the other two stay untouched.
    EXPECT_EQ(taps, std::vector<int>({ 0, 0, 1 }));
    // One past the last row is an error that repeats the full path; it does not fall back to
    // another row.
    EXPECT_EQ(ask(uR"({"cmd":"text","path":"rows/row#4"})"_s).value(u"error"_s),
        uR"(no element "rows/row#4")"_s);
}

TEST_F(ControlSessionTest, APileWithoutHandlersIsPressedThroughItsSurface)
{
    // As the table's piles: the surface of the element that holds them takes the press.
    int presses = 0;
    // The counter sits on the surface, not on the pile, so it rises only if the press gets through
    // to the holder.
    engine->sceneRoot().find(u"surface"_s).onPointerDown([&presses](const engine::PointerEvent&) {
        ++presses;
    });
    EXPECT_TRUE(ask(uR"({"cmd":"tap","path":"surface/pile"})"_s).value(u"ok"_s).toBool());
    EXPECT_EQ(presses, 1);
    const QJsonObject drag = ask(uR"({"cmd":"drag","from":"surface/pile","to":"button"})"_s);
    EXPECT_TRUE(drag.value(u"ok"_s).toBool()) << drag.value(u"error"_s).toString().toStdString();
    // A drag presses once at its start, however far it moves, so the count goes from 1 to 2.
    EXPECT_EQ(presses, 2);
}

TEST_F(ControlSessionTest, KeysReachTheSceneAsTheKeyboardsDo)
{
    std::vector<engine::Key> keys;
    engine->addKeyFilter([&keys](engine::Key key) {
        keys.push_back(key);
        return true;
    });
    EXPECT_TRUE(ask(uR"({"cmd":"key","key":"Escape"})"_s).value(u"ok"_s).toBool());
    EXPECT_TRUE(ask(uR"({"cmd":"key","key":"Enter"})"_s).value(u"ok"_s).toBool());
    // The order is checked too, and Escape arrives as the engine's Back key.
    EXPECT_EQ(keys, std::vector<engine::Key>({ engine::Key::Back, engine::Key::Enter }));
    EXPECT_EQ(ask(uR"({"cmd":"key","key":"Tab"})"_s).value(u"error"_s),
        uR"(unknown key "Tab" (Escape or Enter))"_s);
    // A missing field and an unknown value are told apart: the first names the field, the second
    // lists the keys that are accepted.
    EXPECT_EQ(ask(uR"({"cmd":"key"})"_s).value(u"error"_s), uR"(missing field "key")"_s);
}

TEST_F(ControlSessionTest, TypeEndsTheEditAndQuitAnswersThenEnds)
{
    EXPECT_TRUE(ask(uR"({"cmd":"type","path":"field","text":"98765"})"_s).value(u"ok"_s).toBool());
    EXPECT_EQ(property(u"field"_s, "text").toString(), u"98765"_s);
    // Setting the text is not enough, since a field may act only when its edit ends; that must
    // happen once.
    EXPECT_EQ(property(u"field"_s, "ended").toInt(), 1);
    EXPECT_EQ(ask(uR"({"cmd":"scene"})"_s).value(u"scene"_s), u"controls"_s);
    // The whole object is compared, so the farewell holds "ok" and nothing more.
    EXPECT_EQ(ask(uR"({"cmd":"quit"})"_s), QJsonObject({ { u"ok"_s, true } }));
    // The exit callback has already run by the time the answer to quit is returned.
    EXPECT_EQ(exitCode, 0);
    // Sent straight to the session, because ask would wait ten seconds for an answer and then
    // fail.
    session->command(uR"({"cmd":"scene"})"_s);
    // The three are the answers to type, scene and quit.
    EXPECT_EQ(answers.size(), 3); // nothing after quit
}

} // namespace
