// PageStack, NormalPage and SlidePage on a scene loaded offscreen, stepped in frame time.
#include "ui/PageStack.h"

#include "engine/testing/Testing.h"
#include "tests/ui/UiScene.h"
#include "ui/NormalPage.h"
#include "ui/SlidePage.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using engine::Node;
namespace et = engine::testing;

namespace {

// Records the order in which pages close.
class RecordingPage : public NormalPage {
public:
    // The list is held by reference and must outlive the page.
    RecordingPage(Node node, QStringList& closed)
        : NormalPage(std::move(node))
        , _closed(closed)
    {
    }
    void close() override
    {
        // Written before the base class closes the page, and on every call, even for a page that
        // is not open.
        _closed << node.name();
        NormalPage::close();
    }

private:
    QStringList& _closed;
};

// The stack owns the three pages. The plain pointers are for checking only and are invalid once
// the stack is reset.
class PageStackTest : public UiScene {
protected:
    void SetUp() override
    {
        UiScene::SetUp();
        ASSERT_TRUE(root);
        stack = std::make_unique<PageStack>(root);
        // The order of these calls matters: the blocker closes pages in the order they were added,
        // whatever order they were opened in.
        a = stack->addPage(QStringLiteral("a"),
            std::make_unique<RecordingPage>(root.child(QStringLiteral("page_a")), closed));
        b = stack->addPage(QStringLiteral("b"),
            std::make_unique<RecordingPage>(root.child(QStringLiteral("page_b")), closed));
        slide = stack->addPage(QStringLiteral("slide"),
            std::make_unique<SlidePage>(root.child(QStringLiteral("slide"))));
    }
    void TearDown() override
    {
        // The pages use nodes of the scene, and two of them refer to `closed`, which is declared
        // after the stack and would be destroyed before it. Resetting here ends the pages while
        // both still exist.
        stack.reset();
        UiScene::TearDown();
    }

    Node block() const { return root.child(QStringLiteral("block")); }

    std::unique_ptr<PageStack> stack;
    QStringList closed;
    RecordingPage* a = nullptr;
    RecordingPage* b = nullptr;
    SlidePage* slide = nullptr;
};

TEST_F(PageStackTest, TappingTheBlockerClosesOpenPagesInRegistrationOrder)
{
    // Opened as b, a but expected to close as a, b, so the order of opening can't pass for the
    // order of registration.
    stack->openPage(QStringLiteral("b"));
    stack->openPage(QStringLiteral("a"));
    EXPECT_TRUE(a->isOpen());
    EXPECT_TRUE(block().isVisible());

    // A tap on a page stays on the page.
    et::click(a->node);
    EXPECT_TRUE(a->isOpen());

    // The point must lie clear of both open pages, since a page keeps the taps that land on it.
    et::clickAt(block().canvasPosition() + QPointF(500, -250));
    EXPECT_EQ(closed, QStringList({ QStringLiteral("page_a"), QStringLiteral("page_b") }));
    EXPECT_FALSE(a->isOpen());
    EXPECT_FALSE(b->isOpen());
    EXPECT_FALSE(a->node.isVisible());
    EXPECT_FALSE(block().isVisible());
}

TEST_F(PageStackTest, ClosingAClosedPageHidesItAndTheBlocker)
{
    // Shown by hand, without open(), so the page is visible while it does not count as open.
    // close() must still hide it and the blocker.
    a->node.show();
    block().show();
    a->close();
    EXPECT_FALSE(a->isOpen());
    EXPECT_FALSE(a->node.isVisible());
    EXPECT_FALSE(block().isVisible());

    // The blocker is shared: closing one page hides it while the other stays open.
    stack->openPage(QStringLiteral("a"));
    stack->openPage(QStringLiteral("b"));
    et::click(QStringLiteral("page_a/close"));
    EXPECT_FALSE(a->isOpen());
    EXPECT_TRUE(b->isOpen());
    EXPECT_FALSE(block().isVisible());
}

TEST_F(PageStackTest, NamesAreRegisteredOnceAndUnknownOnesAreErrors)
{
    EXPECT_EQ(stack->getPage(QStringLiteral("a")), a);
    EXPECT_EQ(stack->getPage(QStringLiteral("nothing")), nullptr);
    EXPECT_THROW(stack->openPage(QStringLiteral("nothing")), std::logic_error);
    EXPECT_THROW(stack->addPage(QStringLiteral("a"),
                     std::make_unique<NormalPage>(root.child(QStringLiteral("page_b")))),
        std::logic_error);
    // The refused duplicate has left no entry behind: still a, b and slide.
    EXPECT_EQ(stack->pageList.size(), 3u);

    // This page's root has no blocker to show, so open() logs the reason and throws. The page is
    // built without complaint; the error comes only on opening.
    NormalPage orphan(root.child(QStringLiteral("no_block_root/orphan")));
    EXPECT_THROW(orphan.open(), std::runtime_error);
    EXPECT_TRUE(engine::Log::instance().contains(QStringLiteral("its root has no element block")));
}

TEST_F(PageStackTest, ALazyPageIsBuiltWhenFirstAskedForInItsRegistrationPlace)
{
    // The fixture's stack goes first so that two stacks don't drive the same nodes. From here on
    // a, b and slide must not be used.
    stack.reset();
    PageStack lazy(root);
    int builds = 0;
    lazy.addLazyPage(QStringLiteral("first"), [&] {
        ++builds;
        return std::make_unique<RecordingPage>(root.child(QStringLiteral("page_a")), closed);
    });
    auto* second = lazy.addPage(QStringLiteral("second"),
        std::make_unique<RecordingPage>(root.child(QStringLiteral("page_b")), closed));
    EXPECT_EQ(lazy.pageNames(), QStringList({ QStringLiteral("first"), QStringLiteral("second") }));
    // Lazy and ordinary pages share one set of names. The empty builder does no harm, as the name
    // is refused before it could be called.
    EXPECT_THROW(lazy.addLazyPage(QStringLiteral("second"), {}), std::logic_error);

    // Queued, closed through the blocker, asked whether anything is open: still not built.
    lazy.queuePage(QStringLiteral("first"));
    lazy.onBlockClick();
    EXPECT_FALSE(lazy.anyOpen());
    EXPECT_EQ(builds, 0);
    // builtPage() only looks and gives null for a page not built yet, while getPage() may build
    // it.
    EXPECT_EQ(lazy.builtPage(QStringLiteral("first")), nullptr);

    lazy.openPage(QStringLiteral("second"));
    lazy.showQueued(); // waits: a page is open
    EXPECT_EQ(builds, 0);
    // Closing the open page is what lets the next showQueued() go ahead: it builds the waiting
    // page and opens it, and the count goes from 0 to 1.
    lazy.onBlockClick();
    lazy.showQueued();
    EXPECT_EQ(builds, 1);
    PageBase* first = lazy.builtPage(QStringLiteral("first"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isOpen());
    EXPECT_EQ(lazy.getPage(QStringLiteral("first")), first);
    EXPECT_EQ(builds, 1);

    // Built after the page registered behind it, it still comes first.
    ASSERT_EQ(lazy.pageList.size(), 2u);
    EXPECT_EQ(lazy.pageList.front().get(), first);
    // The first page is still open from the queue, so both are open when the blocker is clicked
    // and both closings are recorded.
    lazy.openPage(QStringLiteral("second"));
    closed.clear();
    lazy.onBlockClick();
    EXPECT_EQ(closed, QStringList({ QStringLiteral("page_a"), QStringLiteral("page_b") }));
    EXPECT_FALSE(second->isOpen());
}

TEST_F(PageStackTest, SlidePageSlidesInAndOutInFrameTime)
{
    Node page = slide->node;
    slide->open();
    EXPECT_TRUE(page.isVisible());
    EXPECT_TRUE(block().isVisible());
    // The slide covers 400 units, from x 840 to 440, in these 12 frames.
    et::stepFrames(12); // 0.2 s
    EXPECT_DOUBLE_EQ(page.position().x(), 440); // right edge on the root's right edge

    slide->close();
    // The blocker goes at once, while the page itself stays visible until its slide out has ended.
    EXPECT_FALSE(block().isVisible());
    et::stepFrames(6);
    EXPECT_TRUE(page.isVisible());
    EXPECT_GT(page.position().x(), 440);
    et::stepFrames(6);
    EXPECT_DOUBLE_EQ(page.position().x(), 840); // just outside the right edge
    EXPECT_FALSE(page.isVisible());
}

TEST_F(PageStackTest, ReopeningDuringTheSlideOutEndsFullyOpen)
{
    Node page = slide->node;
    slide->open();
    et::stepFrames(12);
    slide->close();
    // Half of the 12 frames, so the page is on its way out when it is opened again.
    et::stepFrames(6);
    slide->open();
    // Far more than one slide needs. If the interrupted slide out were still running, it would
    // have time to finish and hide the page.
    et::stepFrames(30);
    EXPECT_TRUE(slide->isOpen());
    EXPECT_TRUE(page.isVisible());
    EXPECT_DOUBLE_EQ(page.position().x(), 440);

    // And closing during the slide in ends fully closed.
    slide->close();
    // Each change of direction comes after 3 frames, before the slide in progress can end. The
    // last call decides where the page stops.
    et::stepFrames(3);
    slide->open();
    et::stepFrames(3);
    slide->close();
    et::stepFrames(30);
    EXPECT_FALSE(page.isVisible());
    EXPECT_DOUBLE_EQ(page.position().x(), 840);
}

} // namespace

// showQueued() opens at most one page, and none while another is open, so the test calls it again
// after each close. Pages come in the order they were queued.
TEST_F(PageStackTest, QueuedPagesOpenOneAtATimeAndOnceEach)
{
    stack->openPage(QStringLiteral("b"));
    stack->queuePage(QStringLiteral("a"));
    stack->queuePage(QStringLiteral("slide"));
    stack->showQueued();
    EXPECT_FALSE(a->isOpen()) << "b is still open";

    b->close();
    stack->showQueued();
    EXPECT_TRUE(a->isOpen());
    EXPECT_FALSE(slide->isOpen());
    a->close();
    stack->showQueued();
    EXPECT_TRUE(slide->isOpen());
    slide->close();

    // Queued again in the same life of the stack: nothing opens.
    stack->queuePage(QStringLiteral("a"));
    stack->showQueued();
    EXPECT_FALSE(a->isOpen());
    EXPECT_THROW(stack->queuePage(QStringLiteral("nowhere")), std::logic_error);
}

TEST_F(PageStackTest, TheBackKeyClosesThePageOnTop)
{
    // False tells the caller that the key was not used.
    EXPECT_FALSE(stack->onKey(engine::Key::Back)) << "no page open";
    stack->openPage(QStringLiteral("b"));
    stack->openPage(QStringLiteral("a"));
    // page_b is drawn above page_a: its element comes later in the scene.
    EXPECT_EQ(stack->topOpenPage(), b);
    EXPECT_TRUE(stack->onKey(engine::Key::Back));
    EXPECT_EQ(closed, QStringList { QStringLiteral("page_b") });
    EXPECT_TRUE(stack->onKey(engine::Key::Back));
    EXPECT_EQ(closed, QStringList({ QStringLiteral("page_b"), QStringLiteral("page_a") }));
}

TEST_F(PageStackTest, EnterPressesThePagesMainButtonWhileItCanBePressed)
{
    int pressed = 0;
    Node button = a->node.child(QStringLiteral("close"));
    button.onClick([&pressed] { ++pressed; });
    // Enter acts through this handle. The test counts presses on the button itself, so it sees
    // whether the key led to a real click.
    a->mainButton = button;
    stack->openPage(QStringLiteral("a"));
    EXPECT_TRUE(stack->onKey(engine::Key::Enter));
    EXPECT_EQ(pressed, 1);
    button.setInteractable(false);
    // The button's state is checked at each press, so disabling it while the page is open takes
    // effect at once and the count stays at 1.
    stack->onKey(engine::Key::Enter);
    EXPECT_EQ(pressed, 1) << "not while the button is unusable";
}
