/*
 * Moves the lobby on by one small step per tick, along either the practice page or the cash room
 * list. A tick first clears a box or page lying on top; only then does the chosen route act on
 * _step, which runs from Open through Choose to Seated and falls back to Open when a try comes to
 * nothing. Taps are queued on the finger and followed by a wait, so the screen can change before
 * it is read again. When no cash row can be played, the route asks SandboxGrant for money and
 * polls its state on later ticks.
 */
#include "autoplay/LobbyPlayer.h"

#include "autoplay/Finger.h"
#include "autoplay/PlayerContext.h"
#include "autoplay/ScreenReader.h"
#include "world/GameCodes.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kSettle = 1.5; // the lobby's own pages open in its first moments
constexpr double kPatience = 30;
constexpr double kRetry = 4; // seconds without a table before the choice is made again
// What a short balance is topped up with: the entry of any low-stakes cash table, and a few
// games more.
constexpr int kGrantRupees = 500;

// Whatever is neither Points nor Pool gets the Deal button.
QString listButton(int type)
{
    return type == GameType::Points
        ? u"gameBtns/Point_btn"_s
        : (type == GameType::Pool ? u"gameBtns/Pool_btn"_s : u"gameBtns/Deal_btn"_s);
}

QString practiceChoice(int type)
{
    return type == GameType::Points
        ? u"select/point"_s
        : (type == GameType::Pool ? u"select/pool"_s : u"select/deal"_s);
}

} // namespace

void LobbyPlayer::tick(PlayerContext& c)
{
    // The first tick only starts the clock. _since holds real time, while the settling wait runs
    // on frame time.
    if (_since < 0) {
        _since = c.wall;
        c.waitFor(kSettle);
        return;
    }
    // A tick that closed something ends here, as the route's buttons may still be covered.
    if (closePopups(c))
        return;
    if (c.options.cash)
        cash(c);
    else
        practice(c);
    // Retries do not move _since: with a first tick at 12 s, the run fails on the first tick past
    // 42 s that gets this far.
    if (c.wall - _since > kPatience)
        c.fail(u"the lobby did not seat the player at a table"_s);
}

// Closes one thing per call and returns true if it tapped, so a stack of three pages takes three
// ticks. A message box goes before the pages.
bool LobbyPlayer::closePopups(PlayerContext& c)
{
    const engine::Node message = c.screen.box(u"MessageBox"_s);
    if (message) {
        c.say(u"lobby: "_s + message.find(u"content"_s).text());
        c.finger.tap(message.find(u"confirm"_s));
        c.waitFor(0.5);
        return true;
    }
    const engine::Node pages = c.screen.node(u"page_root"_s);
    if (!pages)
        return false;
    // The last page is drawn on top: it is the one a tap reaches.
    const std::vector<engine::Node> stack = pages.children();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        const engine::Node& page = *it;
        // practice() works on this page: closing it here would undo its Open step.
        if (!page.isVisible() || page.name() == u"practice"_s)
            continue;
        const engine::Node close = ScreenReader::descendant(page, u"close"_s);
        if (close && close.isVisible()) {
            c.finger.tap(close);
            c.waitFor(0.6);
            return true;
        }
    }
    return false;
}

void LobbyPlayer::practice(PlayerContext& c)
{
    ScreenReader& screen = c.screen;
    const QString page = u"page_root/practice/"_s;
    switch (_step) {
    case Step::Settle:
    case Step::Open:
        if (screen.enabled(u"gameBtns/Practice_btn"_s)) {
            c.finger.tap(screen.node(u"gameBtns/Practice_btn"_s));
            _step = Step::Choose;
            c.waitFor(0.6);
        }
        return;
    case Step::Choose:
        // The page did not come up, or has gone since: go back and tap its button again.
        if (!screen.shown(u"page_root/practice"_s)) {
            _step = Step::Open;
            return;
        }
        // All three taps are queued in this one tick; the ten-frame pauses let the page take one
        // choice before the next.
        c.finger.tap(screen.node(page + practiceChoice(c.options.gameType())));
        c.finger.pause(10);
        c.finger.tap(screen.node(page + (c.options.seats == 6 ? u"six"_s : u"two"_s)));
        c.finger.pause(10);
        c.finger.tap(screen.node(page + u"practice"_s));
        c.say(u"lobby: practice %1 at %2 seats"_s.arg(c.options.variant).arg(c.options.seats));
        c.moved(u"practice"_s);
        _step = Step::Seated;
        c.waitFor(1.0);
        return;
    case Step::Seated:
        retryLater(c);
        return;
    }
}

// Runs on each tick spent in Seated: the first call stamps the time, and a later one goes back to
// Open. Stamped at 20 s, it retries on the first tick past 24 s.
void LobbyPlayer::retryLater(PlayerContext& c)
{
    // A page the lobby opened by itself may have taken the taps: try again.
    if (_seatedAt < 0)
        _seatedAt = c.wall;
    else if (c.wall - _seatedAt > kRetry) {
        // Cleared so that the next try gets a full kRetry of its own.
        _seatedAt = -1;
        _step = Step::Open;
    }
}

// Runs on each tick that finds the list open but no row to play, so it doubles as the poll of the
// grant: ask, wait through Asking, then act on the outcome.
void LobbyPlayer::balanceShort(PlayerContext& c)
{
    const QString wanted = u"no cash table of this kind is covered by the balance"_s;
    switch (_grant.state()) {
    case SandboxGrant::State::NotAsked:
        if (SandboxGrant::serverIsLocal()) {
            c.say(u"lobby: the balance is short: ₹%1 from the sandbox"_s.arg(kGrantRupees));
            _grant.ask(kGrantRupees);
            return;
        }
        c.fail(wanted + u": add money first (the deposit page)"_s);
        return;
    case SandboxGrant::State::Asking:
        return;
    case SandboxGrant::State::Granted:
        // The rooms the balance covers are sorted when the list opens: open it again.
        if (!std::exchange(_grantShown, true)) {
            // std::exchange gives back the old flag: false on the first visit, which reopens the
            // list, and true on the next, which ends the run.
            reopenList(c);
            return;
        }
        c.fail(wanted + u", even after money from the sandbox"_s);
        return;
    case SandboxGrant::State::Refused:
        c.fail(wanted + u", and the sandbox gave no money ("_s + _grant.refusal()
            + u"; ./run starts it with --allow-grant)"_s);
        return;
    }
}

void LobbyPlayer::cash(PlayerContext& c)
{
    ScreenReader& screen = c.screen;
    const int type = c.options.gameType();
    switch (_step) {
    case Step::Settle:
    case Step::Open:
        if (screen.enabled(listButton(type))) {
            c.finger.tap(screen.node(listButton(type)));
            _step = Step::Choose;
            c.waitFor(0.8);
        }
        return;
    case Step::Choose: {
        // The list stays shut while the game server's sign-in is under way (a message says
        // so): its button is tapped again.
        if (!screen.shown(u"room_view"_s)) {
            _step = Step::Open;
            return;
        }
        const engine::Node list = screen.node(u"room_view/roomList/Viewport/Content"_s);
        if (!list)
            return;
        for (const engine::Node& row : list.children()) {
            if (!row.name().startsWith(u"item"_s) || !row.isVisible())
                continue;
            // The six-seat mark alone tells the size: any other number of seats asked for matches
            // the rows without it.
            const bool six = row.find(u"column_2/number6"_s).isVisible();
            if (six != (c.options.seats == 6))
                continue;
            const QString kind = row.find(u"column_1"_s).text();
            if (c.options.variant == u"pool101"_s && !kind.contains(u"101"_s))
                continue;
            if (c.options.variant == u"pool201"_s && !kind.contains(u"201"_s))
                continue;
            // The first of the two buttons that shows is tapped. A row showing neither is passed
            // over, and if no row is left the balance counts as short.
            for (const QString& name : { u"btns/btn_play"_s, u"btns/btn_rePlay"_s }) {
                const engine::Node button = row.find(name);
                if (button && button.isVisible()) {
                    c.say(u"lobby: cash table %1, %2"_s.arg(kind, row.find(u"column_3"_s).text()));
                    c.finger.tap(button);
                    c.moved(u"room-list"_s);
                    _step = Step::Seated;
                    c.waitFor(1.0);
                    return;
                }
            }
        }
        balanceShort(c);
        return;
    }
    case Step::Seated:
        // A table asked for before the game server's sign-in ends in a message: ask again.
        if (_seatedAt < 0)
            _seatedAt = c.wall;
        else if (c.wall - _seatedAt > kRetry) {
            _seatedAt = -1;
            reopenList(c);
        }
        return;
    }
}

// The step becomes Open even if the list was already shut; the wait lets it close before cash()
// taps the variant's button.
void LobbyPlayer::reopenList(PlayerContext& c)
{
    if (c.screen.shown(u"room_view"_s))
        c.finger.tap(c.screen.node(u"room_view/topPanel/back"_s));
    _step = Step::Open;
    c.waitFor(1.0);
}
