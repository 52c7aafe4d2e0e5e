// The pool the table takes its card and mark views from: reuse, leases, refused releases.
#include "table/ViewPool.h"

#include <gtest/gtest.h>

namespace {

// Checks that a pool hands a released view out again under a new lease and refuses releases it
// should not accept. The factory counts its calls and stamps each view with the number it is
// given, which tells a reused view from a new one.
struct View {
    int number = 0;
};

// The factory keeps a reference to the counter, so the counter must outlive the pool.
ViewPool<View> counting(int& made)
{
    return ViewPool<View>([&made](int number) {
        ++made;
        return std::make_unique<View>(View { number });
    });
}

TEST(ViewPool, AReleasedViewIsHandedOutAgainOnANewLease)
{
    int made = 0;
    ViewPool<View> pool = counting(made);
    View* first = pool.take();
    const unsigned lease = pool.lease(first);
    ASSERT_TRUE(pool.release(first));
    View* again = pool.take();
    EXPECT_EQ(again, first);
    EXPECT_EQ(made, 1);
    EXPECT_NE(pool.lease(again), lease) << "a flow that kept the old lease leaves it be";
}

TEST(ViewPool, ReleasingTwiceOrAForeignViewChangesNothing)
{
    int made = 0;
    ViewPool<View> pool = counting(made);
    View* view = pool.take();
    ASSERT_TRUE(pool.release(view));
    EXPECT_FALSE(pool.release(view)) << "a view free once is not free twice";
    View stranger;
    EXPECT_FALSE(pool.release(&stranger));
    EXPECT_FALSE(pool.release(nullptr));
    EXPECT_EQ(pool.take(), view);
    View* other = pool.take();
    EXPECT_NE(other, view) << "the double release did not hand the same view out twice";
    // Numbers start at 0, so 1 marks the second view made.
    EXPECT_EQ(other->number, 1);
    EXPECT_EQ(pool.lease(&stranger), 0u);
}

} // namespace
