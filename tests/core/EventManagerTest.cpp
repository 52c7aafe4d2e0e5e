/*
 * Checks an event manager that keeps a chain of listeners for an event code and ties that chain to
 * one argument signature. The first test follows normal use, with seats collecting the broadcast
 * arguments as text. The second runs a table of misuses, each on a fresh manager, and compares the
 * text of the EventError raised.
 */
#include "core/events/EventManager.h"

#include <QString>
#include <gmock/gmock.h>

namespace {

// The handlers differ in signature, which lets the misuse cases below bring a mismatching one to
// an existing chain.
struct Seat {
    QString trace;
    void onBare() { trace += u'b'; }
    void onKick(int reason) { trace += QString::number(reason); }
    void onName(const QString& name) { trace += name; }
    void onPair(int n, const QString& s) { trace += QString::number(n) + s; }
};

TEST(EventManagerTest, ChainsCallListenersInOrderAndRemoveTheLastEqualOne)
{
    EventManager events;
    Seat seat;
    Seat other;
    events.Broadcast(EventType::world_kick, 1); // no chain: nothing happens
    events.AddListener(EventType::world_kick, &seat, &Seat::onKick);
    events.AddListener(EventType::world_kick, &other, &Seat::onKick);
    events.AddListener(EventType::world_kick, &seat, &Seat::onKick);
    events.Broadcast(EventType::world_kick, 3);
    // The seat was added twice, around the other one, so it gets the 3 twice.
    EXPECT_EQ(seat.trace, QStringLiteral("33"));
    EXPECT_EQ(other.trace, QStringLiteral("3"));

    // Only one of the two equal entries goes, so the next broadcast adds a single 4 to "33".
    events.RemoveListener(EventType::world_kick, &seat, &Seat::onKick);
    events.Broadcast(EventType::world_kick, 4);
    EXPECT_EQ(seat.trace, QStringLiteral("334"));

    events.AddListener(EventType::name_update, &seat, &Seat::onName);
    events.Broadcast<QString>(EventType::name_update, QStringLiteral("Ravi"));
    // A tagged function can join a chain like a member function; its template arguments give the
    // signature.
    events.AddListener(EventType::data_refresh,
        Callback<int, QString>(
            nullptr, "pair", [&](int n, const QString& s) { seat.onPair(n, s); }));
    events.Broadcast(EventType::data_refresh, 7, QStringLiteral("x"));
    EXPECT_EQ(seat.trace, QStringLiteral("334Ravi7x"));
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct Misuse {
    const char* name;
    std::function<void(EventManager&, Seat&)> run;
    const char* message;
};

class EventManagerErrorTest : public testing::TestWithParam<Misuse> { };

TEST_P(EventManagerErrorTest, RaisesItsExactText)
{
    EventManager events;
    Seat seat;
    try {
        GetParam().run(events, seat);
        // FAIL() records the failure and returns; it does not throw an EventError, so the handler
        // below does not see it.
        FAIL() << "no error raised";
    } catch (const EventError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, EventManagerErrorTest,
    testing::Values(
        Misuse { "AddOtherSignature",
            [](EventManager& e, Seat& s) {
                // The first listener fixes the chain's type as Action, so the second, an
                // Action<int>, is refused.
                e.AddListener(EventType::world_kick, &s, &Seat::onBare);
                e.AddListener(EventType::world_kick, &s, &Seat::onKick);
            },
            "尝试为事件world_"
            "kick添加不同类型的委托，当前事件所对应的委托是Action，要添加的委托类型为Action<int>" },
        Misuse { "BroadcastOtherSignature",
            [](EventManager& e, Seat& s) {
                e.AddListener(EventType::world_kick, &s, &Seat::onBare);
                e.Broadcast(EventType::world_kick, 1);
            },
            "广播事件错误：事件world_kick对应委托具有不同的类型" },
        Misuse { "RemoveUnknownEvent",
            [](EventManager& e, Seat& s) {
                e.RemoveListener(EventType::leave_btn, &s, &Seat::onBare);
            },
            "移除监听错误：没有事件码leave_btn" },
        Misuse { "RemoveTheOnlyListenerTwice",
            [](EventManager& e, Seat& s) {
                e.AddListener(EventType::continue_btn, &s, &Seat::onBare);
                // Removing the last listener drops the event itself, which is why the second
                // removal reports an unknown event code.
                e.RemoveListener(EventType::continue_btn, &s, &Seat::onBare);
                e.RemoveListener(EventType::continue_btn, &s, &Seat::onBare);
            },
            "移除监听错误：没有事件码continue_btn" },
        Misuse { "RemoveOtherSignature",
            [](EventManager& e, Seat& s) {
                e.AddListener(EventType::name_update, &s, &Seat::onName);
                // onPair was never added, yet the error is about the type: the signature counts
                // before the listener is looked for.
                e.RemoveListener(EventType::name_update, &s, &Seat::onPair);
            },
            "移除监听错误：尝试为事件name_update移除不同类型的委托，当前委托类型为Action<QString>"
            "，要移除的委托类型为Action<int, QString>" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
