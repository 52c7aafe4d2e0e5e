// engine::Node: coordinates, paths, content, order, templates, scrolling.
#include "tests/engine/EngineFixture.h"

#include <QQuickItem>
#include <stdexcept>

using engine::Node;
namespace et = engine::testing;

namespace {

// Checks engine::Node as a handle on a QML item: it translates between item geometry and a space
// with centred origins and y pointing up, finds elements by path, and changes their content, order
// and lifetime. The tests start at root, reach a child by path, act through the Node, and then
// read the result back either through the Node or from the QML item beneath it. Handles may be
// empty, so several tests also check what happens without an element. Destruction has two stages,
// and tests that destroy an element must step a frame before looking for the final deletion.
class NodeTest : public NodesFixture { };

// Compares with an absolute tolerance because positions pass through rotation and scaling, where
// an exact zero may come out as a tiny remainder. The streamed letter tells which coordinate
// failed.
void expectNear(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6) << "x";
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6) << "y";
}

TEST_F(NodeTest, PositionsAreCentresFromTheParentsCentreWithYUp)
{
    Node panel = root.child(QStringLiteral("panel"));
    Node box = panel.child(QStringLiteral("box"));
    // The panel's centre is the canvas centre; the box's centre is 150 left, 120 up of it.
    expectNear(panel.position(), { 0, 0 });
    expectNear(box.position(), { -150, 120 });
    expectNear(box.canvasPosition(), { -150, 120 });

    // Placing the box at the panel's centre shows the conversion to QML's top-left corner: x and y
    // become half of the space the box leaves free in the panel, 250 across and 170 down.
    box.setPosition(0, 0);
    EXPECT_DOUBLE_EQ(box.item()->x(), 250);
    EXPECT_DOUBLE_EQ(box.item()->y(), 170);

    panel.setPosition(100, -50);
    expectNear(box.canvasPosition(), { 100, -50 });
    // With the panel at (100, -50), reaching the canvas centre needs a local position of (0 - 100,
    // 0 + 50), which is (-100, 50).
    box.setCanvasPosition({ 0, 0 });
    expectNear(box.position(), { -100, 50 });
    expectNear(box.positionIn(root), { 0, 0 });

    // Resizing keeps the centre.
    box.setSize({ 40, 20 });
    expectNear(box.position(), { -100, 50 });
}

TEST_F(NodeTest, MappingBetweenSpacesFollowsRotationAndMirroring)
{
    Node panel = root.child(QStringLiteral("panel"));
    Node box = panel.child(QStringLiteral("box"));
    expectNear(box.mapTo(panel, { 10, 0 }), { -140, 120 });

    box.setRotation(90); // counter-clockwise: its x axis points up
    EXPECT_DOUBLE_EQ(box.rotation(), 90);
    // A quarter turn takes (10, 0) to (0, 10). Added to the box's centre at (-150, 120), that
    // gives (-150, 130).
    expectNear(box.mapTo(panel, { 10, 0 }), { -150, 130 });

    box.setRotation(0);
    box.setScale(-2, 1); // mirrored and stretched across
    EXPECT_DOUBLE_EQ(box.scaleX(), -2);
    EXPECT_DOUBLE_EQ(box.scaleY(), 1);
    // The scale turns (10, 5) into (-20, 5), and adding the centre (-150, 120) gives (-170, 125).
    expectNear(box.mapTo(panel, { 10, 5 }), { -170, 125 });
    expectNear(box.position(), { -150, 120 }); // scaled about its centre

    // Turned after mirroring: the scale applies first, as the cards expect.
    box.setRotation(90);
    // The scale makes (10, 0) into (-20, 0), and the turn takes that to (0, -20), hence (-150,
    // 100). In the reverse order the result would be (-150, 130).
    expectNear(box.mapTo(panel, { 10, 0 }), { -150, 100 });
    box.setScale(0.5);
    EXPECT_DOUBLE_EQ(box.scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(box.rotation(), 90);
}

TEST_F(NodeTest, PathsLookThroughUnnamedItemsOnly)
{
    EXPECT_EQ(root.find(QStringLiteral("panel/label")).text(), QStringLiteral("hello"));
    // The element "deep" sits inside "named", and an item with a name has to be spelled out in the
    // path, so the short form finds nothing.
    EXPECT_FALSE(root.find(QStringLiteral("panel/deep")));
    EXPECT_TRUE(root.find(QStringLiteral("panel/named/deep")));
    // The nearest match wins over one buried deeper in wrappers.
    EXPECT_EQ(root.find(QStringLiteral("panel/dup")).property("which").toString(),
        QStringLiteral("near"));
    EXPECT_FALSE(root.find(QStringLiteral("panel/missing/label")));
    EXPECT_FALSE(Node().find(QStringLiteral("panel")));

    try {
        // find answers a miss with an empty Node, while child throws. The message holds the full
        // path from the scene's root name, so a wrong path can be recognised from the log alone.
        root.child(QStringLiteral("panel/named/nothing"));
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "missing element nodes/panel/named/nothing");
    }
    EXPECT_EQ(root.child(QStringLiteral("panel/named/deep")).path(),
        QStringLiteral("nodes/panel/named/deep"));
}

TEST_F(NodeTest, ContentAndPropertiesWriteOverBindings)
{
    Node label = root.child(QStringLiteral("panel/label"));
    label.setText(QStringLiteral("₹ 100"));
    EXPECT_EQ(label.text(), QStringLiteral("₹ 100"));

    Node btn = root.child(QStringLiteral("btn"));
    // "color" is bound to "enabled" in QML; a write from C++ must stick.
    btn.setColor(QColor(Qt::red));
    // This changes "enabled", which would make a surviving binding compute the colour again. Red
    // staying in place shows that the earlier write removed the binding.
    btn.setInteractable(false);
    EXPECT_EQ(btn.color(), QColor(Qt::red));
    EXPECT_FALSE(btn.isInteractable());

    Node pic = root.child(QStringLiteral("pic"));
    pic.setPicture(QStringLiteral("cards"), QStringLiteral("2-1"));
    EXPECT_EQ(pic.pictureUrl(), QUrl(QStringLiteral("image://cards/2-1")));
    EXPECT_EQ(pic.property("sourceSize").toSize(), QSize(100, 140));
    EXPECT_EQ(pic.property("status").toInt(), 1); // Image.Ready

    btn.hide();
    EXPECT_FALSE(btn.isVisible());
    // The badge was not hidden itself: visibility takes the ancestors into account.
    EXPECT_FALSE(btn.child(QStringLiteral("badge")).isVisible());
    btn.show();
    EXPECT_TRUE(btn.isVisible());

    // Bindings on geometry and other properties are dropped by the writes too.
    Node panel = root.child(QStringLiteral("panel"));
    Node bound = panel.child(QStringLiteral("bound"));
    bound.setPosition(0, 0);
    bound.setOpacity(0.25);
    // The width changes after the writes so that a leftover binding would move or fade the
    // element. Its x stays at 275, the value setPosition gave it in the panel's former width.
    panel.setWidth(80);
    EXPECT_DOUBLE_EQ(bound.item()->x(), 275);
    EXPECT_DOUBLE_EQ(bound.opacity(), 0.25);

    Node none;
    // On an empty Node the setters do nothing and the getters return default values, so callers
    // may skip the check where a missing element is acceptable.
    none.setText(QStringLiteral("x"));
    none.setPosition(1, 2);
    EXPECT_EQ(none.text(), QString());
    EXPECT_EQ(none.position(), QPointF());
}

TEST_F(NodeTest, DrawingOrderCountsOnlyElements)
{
    Node order = root.child(QStringLiteral("order"));
    Node a = order.child(QStringLiteral("a"));
    Node c = order.child(QStringLiteral("c"));
    order.onClick([] {}); // adds a touch surface child, which is not a sibling
    a.onClick([] {});
    EXPECT_EQ(a.siblingIndex(), 0);
    // Moving a to the end turns a, b, c into b, c, a. Putting c at index 0 then gives c, b, a,
    // which leaves a at index 2.
    a.setAsLastSibling();
    c.setSiblingIndex(0);
    QStringList names;
    for (const Node& child : order.children())
        names << child.name();
    EXPECT_EQ(
        names, QStringList({ QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a") }));
    EXPECT_EQ(a.siblingIndex(), 2);
}

TEST_F(NodeTest, TemplateCopiesLiveUnderTheirParentAndCanDestroyThemselves)
{
    Node list = root.child(QStringLiteral("list"));
    Node row = list.copyTemplate(QStringLiteral("item_row"), list, QStringLiteral("row_1"));
    ASSERT_TRUE(row);
    EXPECT_EQ(list.find(QStringLiteral("row_1")), row);
    // The copy's QObject parent is the list's item, so the copy is deleted along with the list if
    // nobody destroys it earlier.
    EXPECT_EQ(row.item()->parent(), list.item());
    EXPECT_EQ(row.child(QStringLiteral("text_label")).text(), QStringLiteral("row"));

    row.setPosition(0, 0);
    int clicks = 0;
    // The handler destroys the element whose event is still being delivered. The item must
    // therefore outlive the call, which is why deletion waits for the end of the frame. The lambda
    // is mutable because it calls destroy on its own copy of the handle.
    row.onClick([&clicks, row]() mutable {
        ++clicks;
        row.destroy();
    });
    et::click(row);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(row); // gone at once...
    EXPECT_FALSE(list.find(QStringLiteral("row_1")));
    QPointer<QQuickItem> item = row.item();
    et::stepFrames(1);
    EXPECT_TRUE(item.isNull()); // ...and deleted after the frame
    et::click(list);
    EXPECT_EQ(clicks, 1);

    // Both an unknown template name and an empty parent are errors that throw, unlike the silent
    // setters on an empty Node.
    EXPECT_THROW(list.copyTemplate(QStringLiteral("notATemplate"), list, QStringLiteral("x")),
        std::runtime_error);
    EXPECT_THROW(list.copyTemplate(QStringLiteral("item_row"), Node(), QStringLiteral("x")),
        std::runtime_error);
}

TEST_F(NodeTest, ScrollOffsetsAndNormalizedPositions)
{
    Node scroll = root.child(QStringLiteral("scroll"));
    EXPECT_DOUBLE_EQ(scroll.normalizedScrollY(), 1);
    scroll.setScrollY(100);
    EXPECT_DOUBLE_EQ(scroll.scrollY(), 100);
    // The normalised value runs from 1 at the top to 0 at the bottom. The scrollable range here is
    // 800, so an offset of 100 gives 1 - 100 / 800 = 0.875.
    EXPECT_DOUBLE_EQ(scroll.normalizedScrollY(), 0.875);
    scroll.setNormalizedScrollY(0);
    EXPECT_DOUBLE_EQ(scroll.property("contentY").toDouble(), 800);
}

TEST_F(NodeTest, AttachedObjectsDieWithTheirElement)
{
    // The destructor writes through a pointer to the test's local flag, so the flag shows when the
    // object dies without touching the object afterwards.
    struct View {
        explicit View(bool* alive)
            : alive(alive)
        {
        }
        ~View() { *alive = false; }
        bool* alive;
    };
    bool alive = true;
    Node box = root.child(QStringLiteral("panel/box"));
    View* view = box.attach(std::make_unique<View>(&alive));
    EXPECT_NE(view, nullptr);
    box.destroy();
    // The attached object lives as long as the item rather than the handle: destroy alone leaves
    // it alive, and the frame step that deletes the item deletes it too.
    EXPECT_TRUE(alive);
    et::stepFrames(1);
    EXPECT_FALSE(alive);
}

} // namespace
