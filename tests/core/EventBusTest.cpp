/*
 * Checks the event bus by letting listeners append letters to a shared trace, so that one string
 * comparison shows who ran, how often and in which order. The fixture holds the bus, the trace and
 * two receivers. A typical test registers listeners, calls post() and compares what that single
 * post wrote. Further cases cover scoped subscriptions, changes made while a post runs,
 * exceptions, payloads and registrations bound to an object.
 */
#include "core/events/EventBus.h"

#include "core/events/BusSubscription.h"

#include <QString>
#include <gmock/gmock.h>
#include <stdexcept>

namespace {

// Listeners that write their name into a shared trace.
struct Recorder {
    QString name;
    QString* trace;
    // The two handlers differ in case, so "B" and "b" show which handler of the same receiver ran.
    void onEvent(const std::any&) { *trace += name; }
    void onBare() { *trace += name.toLower(); }
};

class EventBusTest : public testing::Test {
protected:
    EventBus bus;
    QString trace;
    Recorder a { QStringLiteral("A"), &trace };
    Recorder b { QStringLiteral("B"), &trace };
    const QString ev = QStringLiteral("user_profile_update");

    QString post()
    {
        // Without clearing, letters of earlier posts would mix into the result.
        trace.clear();
        bus.Post(ev);
        return trace;
    }
};

TEST_F(EventBusTest, ListenersRunInRegistrationOrderAndDeregisterByReceiverAndHandler)
{
    bus.Register(ev, &a, &Recorder::onEvent);
    bus.Register(ev, &b, &Recorder::onEvent);
    bus.Register(ev, &b, &Recorder::onBare);
    EXPECT_EQ(post(), QStringLiteral("ABb"));

    bus.Deregister(ev, &b, &Recorder::onEvent); // same handler, other receiver stays
    EXPECT_EQ(post(), QStringLiteral("Ab"));
    bus.Deregister(ev, &a, &Recorder::onBare); // never registered: nothing happens
    // An event without registrations is accepted as well.
    bus.Deregister(QStringLiteral("never"), &a, &Recorder::onEvent);
    EXPECT_EQ(post(), QStringLiteral("Ab"));
    bus.Deregister(ev, &a, &Recorder::onEvent);
    EXPECT_EQ(post(), QStringLiteral("b"));
    // There is nothing to compare here; the test would fail only if this post threw or crashed.
    bus.Post(QStringLiteral("nobody_listens"), 5);
}

// A subscription listens while it lives; moved, it still ends once, and a group ends together.
TEST_F(EventBusTest, ASubscriptionListensForItsLifetime)
{
    bus.Register(ev, &a, &Recorder::onEvent);
    {
        // The inner scope ends the subscriptions before the last check.
        BusSubscriptions held;
        held.emplace_back(bus, ev, &b, &Recorder::onEvent);
        held.emplace_back(
            bus, ev, EventListener(&b, "bare", [this](const std::any&) { trace += u'b'; }));
        EXPECT_EQ(post(), QStringLiteral("ABb"));
        BusSubscription moved = std::move(held.front());
        // Destroys the moved-from element. If it still ended the listener, "B" would be gone from
        // the next trace.
        held.erase(held.begin());
        EXPECT_EQ(post(), QStringLiteral("ABb")) << "the moved-from one ended nothing";
        BusSubscription other(bus, ev, &a, &Recorder::onBare);
        // The assignment has to release a's bare listener first, or the next trace would end in an
        // extra "a".
        other = std::move(moved); // ends a's bare listener, keeps b's
        EXPECT_EQ(post(), QStringLiteral("ABb"));
    }
    // By now other, moved and held are destroyed, which removed "B" and "b".
    EXPECT_EQ(post(), QStringLiteral("A")) << "a's own registration stays";
}

TEST_F(EventBusTest, DoubleRegistrationRunsTwiceAndOneDeregistrationLeavesOne)
{
    bus.Register(ev, &a, &Recorder::onEvent);
    bus.Register(ev, &a, &Recorder::onEvent);
    EXPECT_EQ(post(), QStringLiteral("AA"));
    bus.Deregister(ev, &a, &Recorder::onEvent);
    EXPECT_EQ(post(), QStringLiteral("A"));
}

TEST_F(EventBusTest, TaggedFunctionsAreEqualBySameReceiverAndTag)
{
    bus.Register(ev, EventListener(&a, "refresh", [&](const std::any&) { trace += u'1'; }));
    bus.Register(ev, EventListener(&b, "refresh", [&](const std::any&) { trace += u'2'; }));
    bus.Register(ev, EventListener(&a, "other", [&](const std::any&) { trace += u'3'; }));
    // The function passed here is empty, so the match can rest only on receiver and tag: 1 goes,
    // while 2 (other receiver) and 3 (other tag) stay.
    bus.Deregister(ev, EventListener(&a, "refresh", {}));
    EXPECT_EQ(post(), QStringLiteral("23"));
}

// Registrations made while a post runs take effect from the next post on.
TEST_F(EventBusTest, ChangesDuringAPostAffectLaterPostsOnly)
{
    // Declared with an empty function first, because the lambda assigned next captures self by
    // reference to deregister it.
    EventListener self(nullptr, "self", {});
    self = EventListener(nullptr, "self", [&](const std::any&) {
        trace += u'S';
        bus.Deregister(ev, self);
        bus.Deregister(ev, &b, &Recorder::onEvent); // still called in this post
        bus.Register(ev, &a, &Recorder::onEvent); // not called in this post
    });
    bus.Register(ev, self);
    bus.Register(ev, &b, &Recorder::onEvent);
    EXPECT_EQ(post(), QStringLiteral("SB"));
    EXPECT_EQ(post(), QStringLiteral("A"));
}

TEST_F(EventBusTest, ThrowingListenerStopsThePostAndReachesThePoster)
{
    bus.Register(ev, &a, &Recorder::onEvent);
    bus.Register(ev,
        EventListener(nullptr, "boom", [](const std::any&) { throw std::logic_error("boom"); }));
    bus.Register(ev, &b, &Recorder::onEvent);
    // post() would not return a trace when the bus throws, so the test posts itself and reads the
    // member.
    trace.clear();
    EXPECT_THROW(bus.Post(ev), std::logic_error);
    EXPECT_EQ(trace, QStringLiteral("A"));
}

TEST_F(EventBusTest, PayloadReachesListenersUnchanged)
{
    QString got;
    // any_cast throws on a different stored type, so this checks the payload's type as well as its
    // value.
    bus.Register(QStringLiteral("name_update"),
        EventListener(
            nullptr, "name", [&](const std::any& args) { got = std::any_cast<QString>(args); }));
    bus.Post(QStringLiteral("name_update"), QStringLiteral("Ravi"));
    EXPECT_EQ(got, QStringLiteral("Ravi"));
}

TEST_F(EventBusTest, ObjectBoundRegistrationsReachOnlyTheirTargetUntilCleared)
{
    int scene = 0;
    int other = 0;
    // The two ints serve only as distinct addresses to bind to.
    bus.On(&scene, ev, EventListener(&a, &Recorder::onEvent));
    bus.On(&other, ev, EventListener(&b, &Recorder::onEvent));
    bus.Emit(&scene, ev);
    EXPECT_EQ(trace, QStringLiteral("A"));
    EXPECT_EQ(post(), QString()); // the plain bus does not see them

    // The clearing listener sits between a's and b's, so the "B" below proves that the running
    // emit still reaches the listeners after it.
    bus.On(&scene, ev,
        EventListener(nullptr, "clear", [&](const std::any&) { bus.ClearObjectEvents(); }));
    bus.On(&scene, ev, EventListener(&b, &Recorder::onEvent));
    trace.clear();
    bus.Emit(&scene, ev); // clearing inside an emit finishes that emit
    EXPECT_EQ(trace, QStringLiteral("AB"));
    trace.clear();
    // Both targets stay silent, so the clearing was not limited to the object being emitted on.
    bus.Emit(&scene, ev);
    bus.Emit(&other, ev);
    EXPECT_EQ(trace, QString());
}

} // namespace
