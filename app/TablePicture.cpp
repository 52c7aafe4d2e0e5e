// Renders the game table of a real deal to a picture: a six-seat Points cash table of the local
// backend's bots, a player with some money seated and dealt in, who draws, sorts his hand into
// melds and discards through the screen; the window is grabbed while the bots play on.
// Usage: rummy-table-picture OUT.png [en|hindi]
#include "app/QuickTables.h"
#include "app/SandboxTable.h"
#include "engine/Engine.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "rules/RumAlgorithm.h"
#include "table/DeckView.h"
#include "table/GameScene.h"
#include "table/MenuView.h"
#include "table/TableView.h"
#include "world/RumWorld.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

SandboxSettings pictureSettings()
{
    // Seed 5: a hand that sorts into two pure sequences and a set.
    SandboxSettings s = quickTables(2.5, 3, 5);
    // Every seat is taken before the deal starts.
    s.botWait = 0.2;
    s.countDown = 3;
    s.turnTime = 60;
    return s;
}

int fail(const QString& why)
{
    std::fprintf(stderr, "rummy-table-picture: %s\n", qPrintable(why));
    return 1;
}

// The card whose discard leaves the hand the fewest points.
int bestDiscard(const TableView& table)
{
    RumAlgorithm rules;
    int best = 0;
    int fewest = 1000;
    for (const auto& group : table.packCodes())
        for (int card : group) {
            auto rest = table.packCodes();
            for (auto& g : rest)
                if (auto it = std::find(g.begin(), g.end(), card); it != g.end()) {
                    g.erase(it);
                    break;
                }
            const int points = rules.analyzeCards(rest, table.joker).point;
            if (points < fewest) {
                fewest = points;
                best = card;
            }
        }
    return best;
}

int render(SandboxTable& t, const QString& out)
{
    // Points, six seats, the first stake.
    if (const QString failure = t.seat({ .mobile = "919822000077", .deposit = 250000, .mode = 97 });
        !failure.isEmpty())
        return fail(failure);
    RumWorld& world = Constants::world();
    TableView& table = *t.table();
    if (!t.waitFor([&] { return world.isMeTurn() && table.pokerCardCount() == 13; }, 60000))
        return fail(u"the player's turn did not come"_s);
    t.frames(30);
    const QPointF deck = table.deckView->closeDeck.canvasPosition();
    et::pressAt(deck);
    t.frames(2);
    et::moveTo(QPointF(560, -186));
    t.frames(10);
    et::releaseAt(QPointF(560, -186));
    if (!t.waitFor([&] { return !table.grabHold.view; }, 10000))
        return fail(u"the draw was not confirmed"_s);
    et::click(table.getMenu()->sortBtn);
    t.frames(40);
    // Discard from the screen.
    const int best = bestDiscard(table);
    PokerView* discard = nullptr;
    for (const auto& group : table.pokerViews)
        for (PokerView* view : group)
            if (view->value == best && !discard)
                discard = view;
    if (!discard)
        return fail(u"the card to discard is not in the hand"_s);
    const QPointF from = discard->node.canvasPosition() + QPointF(-20, 0);
    const QPointF to = table.deckView->openDeck->node.canvasPosition();
    et::pressAt(from);
    for (int i = 1; i <= 10; ++i) {
        et::moveTo(from + (to - from) * (i / 10.0));
        t.frames(3);
    }
    et::releaseAt(to);
    // The bots play on: a draw or two in flight, the ring draining on another seat.
    t.waitFor([&] { return !world.isMeTurn(); }, 5000);
    t.frames(80);
    const QImage image = t.engine().grabWindow();
    if (image.isNull() || !image.save(out))
        return fail(u"the picture could not be saved"_s);
    std::printf("%s\n", qPrintable(out));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString lang = argc == 3 ? QString::fromLocal8Bit(argv[2]) : u"en"_s;
    if (argc < 2 || argc > 3 || (lang != u"en"_s && lang != u"hindi"_s)) {
        std::fprintf(stderr, "Usage: rummy-table-picture OUT.png [en|hindi]\n");
        return 2;
    }
    SandboxTable table(pictureSettings(), lang);
    return render(table, QString::fromLocal8Bit(argv[1]));
}
