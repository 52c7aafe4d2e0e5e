// Touch input through real mouse events: taps, cover, visibility, interactable, drags, edits.
#include "tests/engine/EngineFixture.h"

#include <QCursor>
#include <QQuickWindow>
#include <stdexcept>

using engine::Node;
using engine::PointerEvent;
namespace et = engine::testing;

namespace {

// Drives the engine with synthesised mouse and key events and checks what the handlers set on
// nodes receive. Each test takes its elements from root, registers lambdas that count or record
// calls in locals, sends input through the helpers in et, then compares the records. Taps are
// aimed at places in the scene, so covering, hiding or disabling an element changes who gets them.
// Key presses go to the focused field first and then to the engine's key filters, which is why
// those tests activate the window and set focus beforehand.
class InputTest : public NodesFixture { };

TEST_F(InputTest, TapsReachVisibleInteractableElementsOnly)
{
    Node btn = root.child(QStringLiteral("btn"));
    int clicks = 0;
    btn.onClick([&clicks] { ++clicks; });

    et::click(QStringLiteral("btn"));
    EXPECT_EQ(clicks, 1);

    // The handler stays registered while the button is hidden, so a count still at 1 shows that
    // visibility alone stops the tap.
    btn.hide();
    et::click(btn);
    EXPECT_EQ(clicks, 1);
    btn.show();

    btn.setInteractable(false);
    et::click(btn);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(btn.property("enabled").toBool());
    // Turning interaction back on must revive the handler registered at the start: the count moves
    // from 1 to 2 without a second onClick.
    btn.setInteractable(true);
    et::click(btn);
    EXPECT_EQ(clicks, 2);

    // A press that slides off before the release is no tap.
    et::pressAt(btn.canvasPosition());
    // The release lands 300 units to the right of the button's centre. Press and release are sent
    // separately here because et::click would do both at one spot.
    et::releaseAt(btn.canvasPosition() + QPointF(300, 0));
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, WhatLiesOnTopTakesTheTap)
{
    int under = 0;
    int parent = 0;
    int badge = 0;
    root.child(QStringLiteral("under")).onClick([&under] { ++under; });
    Node over = root.child(QStringLiteral("over"));

    // An element without handlers lets the tap through...
    et::click(QStringLiteral("under"));
    EXPECT_EQ(under, 1);
    // ...unless it blocks input.
    over.blockInput();
    // This repeats the earlier tap exactly. Since blockInput is the one change in between, the
    // count staying at 1 is due to the blocker alone, which has no handler of its own.
    et::click(QStringLiteral("under"));
    EXPECT_EQ(under, 1);

    // A child's own handler wins over its parent's; elsewhere the parent gets it.
    Node btn = root.child(QStringLiteral("btn"));
    btn.onClick([&parent] { ++parent; });
    btn.child(QStringLiteral("badge")).onClick([&badge] { ++badge; });
    et::click(QStringLiteral("btn/badge"));
    EXPECT_EQ(badge, 1);
    EXPECT_EQ(parent, 0);
    // The point 40 units left of the button's centre is still on the button but clear of the
    // badge, so the parent's count goes up and the badge's does not.
    et::clickAt(btn.canvasPosition() - QPointF(40, 0));
    EXPECT_EQ(parent, 1);
    EXPECT_EQ(badge, 1);

    EXPECT_THROW(et::click(QStringLiteral("no/such")), std::runtime_error);
}

TEST_F(InputTest, PointerEventsCarryOwnAndCanvasPositions)
{
    Node btn = root.child(QStringLiteral("btn"));
    std::vector<PointerEvent> downs;
    std::vector<PointerEvent> drags;
    std::vector<PointerEvent> ups;
    btn.onPointerDown([&downs](const PointerEvent& e) { downs.push_back(e); });
    btn.onDrag([&drags](const PointerEvent& e) { drags.push_back(e); });
    btn.onPointerUp([&ups](const PointerEvent& e) { ups.push_back(e); });

    const QPointF centre = btn.canvasPosition(); // (-480, -230)
    // Four steps cover (200, 100), so each move adds (50, 25), and the second one, drags[1], is at
    // (100, 50). Own positions are measured from the element's centre, which is why the press at
    // the centre reads (0, 0).
    et::drag(btn, centre + QPointF(200, 100), 4);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].position, QPointF(0, 0));
    EXPECT_EQ(downs[0].canvasPosition, centre);
    ASSERT_EQ(drags.size(), 4u);
    EXPECT_EQ(drags[1].position, QPointF(100, 50));
    // The drag goes on outside the element; the release comes there too.
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].position, QPointF(200, 100));
    EXPECT_EQ(ups[0].canvasPosition, centre + QPointF(200, 100));
}

TEST_F(InputTest, HandlerErrorsAreLoggedAndGoNoFurther)
{
    Node btn = root.child(QStringLiteral("btn"));
    btn.onClick([] { throw std::runtime_error("no profile"); });
    // The exception must be caught inside the engine: if it got out, this call would throw and
    // fail the test. The log line checked next joins the element's path with the text from what().
    et::click(btn);
    EXPECT_TRUE(logged(QStringLiteral("click handler of btn failed: no profile")));
}

TEST_F(InputTest, TypingEndsTheEditAndTogglesReportChanges)
{
    Node input = root.child(QStringLiteral("input"));
    int edits = 0;
    ASSERT_TRUE(input.onEditEnd([&edits] { ++edits; }));
    // The helper types the text and also ends the edit, so ten characters give a single edit-end
    // call rather than one for each key.
    et::typeText(input, QStringLiteral("9876543210"));
    EXPECT_EQ(input.text(), QStringLiteral("9876543210"));
    EXPECT_EQ(edits, 1);

    Node toggle = root.child(QStringLiteral("toggle"));
    std::vector<bool> changes;
    ASSERT_TRUE(toggle.onToggle([&changes](bool on) { changes.push_back(on); }));
    // A change made from code is reported just like one made by a tap, so the list starts with
    // true here and gains false from the click below.
    toggle.setChecked(true);
    EXPECT_TRUE(toggle.isChecked());
    et::click(toggle); // the player turns it off
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_EQ(changes, std::vector<bool>({ true, false }));

    // A button has no text to edit, so registering the handler is refused with false instead of an
    // exception. Callers that depend on the handler must check the result.
    EXPECT_FALSE(root.child(QStringLiteral("btn")).onEditEnd([] {}));
}

TEST_F(InputTest, AButtonShowsThePointingHandAndABackdropTheArrow)
{
    Node btn = root.child(QStringLiteral("btn"));
    btn.onClick([] {});
    const auto* input = engine::InputItem::of(btn.item(), false);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(input->clickable());

    Node backdrop = root.child(QStringLiteral("under"));
    backdrop.onClick([] {});
    // The backdrop keeps its click handler but gives up the look of a button: both the cursor
    // shape and clickable() change.
    backdrop.setPlainCursor();
    const auto* plain = engine::InputItem::of(backdrop.item(), false);
    EXPECT_EQ(plain->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(plain->clickable());
    // A surface that only stops taps is no button either.
    root.child(QStringLiteral("over")).blockInput();
    EXPECT_FALSE(
        engine::InputItem::of(root.child(QStringLiteral("over")).item(), false)->clickable());
}

TEST_F(InputTest, BackAndEnterReachTheFiltersNewestFirstAfterTheField)
{
    std::vector<QString> seen;
    const int older = engine->addKeyFilter([&seen](engine::Key key) {
        seen.push_back(key == engine::Key::Back ? QStringLiteral("older back")
                                                : QStringLiteral("older enter"));
        return true;
    });
    // A filter's result decides whether the key goes on. This one returns true for Back, which
    // ends the walk, and false for Enter, which lets the older filter see it.
    const int newer = engine->addKeyFilter([&seen](engine::Key key) {
        seen.push_back(QStringLiteral("newer"));
        return key == engine::Key::Back;
    });
    Node input = root.child(QStringLiteral("input"));
    ASSERT_TRUE(input.onEditEnd([&seen] { seen.push_back(QStringLiteral("edit end")); }));
    engine->window().requestActivate();
    // Key events go to the item with active focus, and an item can have that only in an active
    // window, so the window is activated first.
    input.item()->forceActiveFocus();

    // Enter ends the field's edit first, then goes up to the scene.
    et::pressKey(Qt::Key_Return);
    EXPECT_EQ(seen,
        std::vector<QString>({ QStringLiteral("edit end"), QStringLiteral("newer"),
            QStringLiteral("older enter") }));
    seen.clear();
    // Back stops at the newer filter, and Escape adds no "edit end" entry although the field still
    // has a handler for it.
    et::pressKey(Qt::Key_Escape);
    EXPECT_EQ(seen, std::vector<QString> { QStringLiteral("newer") });

    seen.clear();
    // Each filter is removed by the number addKeyFilter returned. Both lambdas hold a reference to
    // the local seen, so they must be gone before it is.
    engine->removeKeyFilter(newer);
    engine->removeKeyFilter(older);
    et::pressKey(Qt::Key_Escape);
    EXPECT_TRUE(seen.empty());
}

} // namespace

// The scene goes (its controller first, whose objects the handlers use) while an input still
// has the keyboard focus: the edit that ends with it reaches no handler.
TEST_F(InputTest, AnEditEndingAsTheSceneGoesReachesNoHandler)
{
    Node input = root.child(QStringLiteral("input"));
    // The handler holds a share of the counter, so the counter stays valid whichever goes first,
    // the handler or the test's own pointer.
    auto edits = std::make_shared<int>(0);
    ASSERT_TRUE(input.onEditEnd([edits] { ++*edits; }));
    engine->window().requestActivate();
    input.item()->forceActiveFocus();
    // Without active focus there would be no edit to end when the scene goes, and the zero below
    // would prove nothing, so the test stops here if focus was not gained.
    ASSERT_TRUE(input.item()->hasActiveFocus());
    engine.reset();
    EXPECT_EQ(*edits, 0);
}
