/*
 * Runs a table engine against scripted players and compares what it sends with what it holds. The
 * engine delivers into the recording outbox, whose hook checks the cards, scores a report against
 * the receiving client's mirror and then applies the message to that mirror. runUntil alternates
 * the players' moves with steps of table time and compares mirrors and table after both. Findings
 * collect as text in _faults, which ends runUntil early; faults() adds what the mirrors and
 * players noted themselves.
 */
#include "TableHarness.h"

#include "ReferenceRules.h"

#include <algorithm>
#include <cmath>

using nlohmann::json;

TableHarness::TableHarness(
    const TableConfig& config, const TableSettings& settings, bool withWallet)
{
    outbox.onDeliver = [this](const RecordingOutbox::Delivery& d) { onDelivery(d); };
    TableServices services;
    services.outbox = &outbox;
    services.wallet = withWallet ? &wallet : nullptr;
    services.bots = &bots;
    table = std::make_unique<TableEngine>(config, settings, services);
}

TableConfig TableHarness::points(int seats, bool cash)
{
    TableConfig config;
    config.roomId = 11;
    config.type = TableConfig::Points;
    config.tableSize = seats;
    // The seat count sits above the low four bits: six seats for cash give 6 << 4 | 2 = 98,
    // without cash 96. checkReport reads those low bits to tell whether money is due.
    config.mode = (seats << 4) | (cash ? 2 : 0);
    config.pointValue = cash ? 10 : 0;
    config.entryFee = cash ? 800 : 0;
    config.serviceFee = 0.15;
    return config;
}

TableConfig TableHarness::pool(int seats, int scoreTop)
{
    TableConfig config;
    config.roomId = 12;
    config.type = TableConfig::Pool;
    config.tableSize = seats;
    config.mode = 0x100 | (seats << 4) | 1;
    config.entryFee = 1000;
    config.serviceFee = 0.15;
    config.scoreTop = scoreTop;
    return config;
}

TableConfig TableHarness::deals(int seats, int rounds)
{
    TableConfig config;
    config.roomId = 13;
    config.type = TableConfig::Deals;
    config.tableSize = seats;
    config.mode = 0x300 | (seats << 4) | 1;
    config.entryFee = 2500;
    config.serviceFee = 0.1;
    config.roundTop = rounds;
    return config;
}

TableSettings TableHarness::quick(std::uint64_t seed)
{
    TableSettings settings;
    settings.seed = seed;
    settings.botWaitSeconds = 2;
    settings.startUnixMs = 1767225600000; // 2026-01-01
    return settings;
}

ScriptedPlayer& TableHarness::addHuman(int uid, std::int64_t balance, ScriptedPlayer::Style style)
{
    // Balance and mirror must be in place before join, which already delivers the room and
    // avatars; without a mirror they would be recorded as messages for a stranger. A uid added
    // twice keeps its first mirror and player but gets the new balance.
    wallet.balances[uid] = balance;
    mirrors.emplace(uid, ClientMirror(uid));
    ScriptedPlayer& player = players.emplace(uid, ScriptedPlayer(uid, style)).first->second;
    const TableReply reply = table->join({ uid, "Player " + std::to_string(uid), "", 1, 2, 0 });
    if (!reply.ok)
        _faults.push_back("join refused: " + reply.error);
    return player;
}

bool TableHarness::actAll(const std::function<bool()>& done)
{
    // `done` is asked before each player, so a state that one move brings about is not played past
    // by the next. Players act in order of uid, and those without a seat are skipped.
    for (auto& [uid, player] : players) {
        if (done && done())
            return true;
        if (table->isSeated(uid)) {
            player.act(*table, mirrors.at(uid));
            checkViews();
        }
    }
    return done && done();
}

bool TableHarness::runUntil(const std::function<bool()>& done, double maxSeconds, double step)
{
    const double until = table->state().now + maxSeconds;
    while (!done()) {
        // Since `done` was asked just before, a state reached by the last step still counts.
        // Faults kept by mirrors or players do not stop the run, and a true result can come with a
        // fault recorded in the same step, so callers check faultText as well.
        if (table->state().now >= until || !_faults.empty())
            return false;
        if (actAll(done))
            return true;
        table->advance(step);
        checkViews();
    }
    return true;
}

const TableSeat* TableHarness::seatOf(int uid) const
{
    for (const TableSeat& seat : table->state().seats) {
        if (seat.uid == uid && !seat.left)
            return &seat;
    }
    return nullptr;
}

int TableHarness::reportsOf(int uid) const
{
    const auto it = mirrors.find(uid);
    return it == mirrors.end() ? 0 : static_cast<int>(it->second.reports.size());
}

void TableHarness::onDelivery(const RecordingOutbox::Delivery& delivery)
{
    // The count runs at every message, so the engine has to hold a full set whenever it sends, not
    // just at the end of a step.
    checkCards();
    auto mirror = mirrors.find(delivery.uid);
    if (mirror == mirrors.end()) {
        _faults.push_back("message for a stranger " + std::to_string(delivery.uid));
        return;
    }
    const HubMessage& message = delivery.message;
    // The report is scored before it is applied, against what this client knew up to then. A
    // trigger's third argument is its own argument list, whose first entry here is the results.
    if (checkReports && message.kind == HubMessage::Trigger && message.arguments[1] == "report")
        checkReport(mirror->second, message.arguments[2][0]);
    mirror->second.apply(message);
}

void TableHarness::checkCards()
{
    const TableContext& state = table->state();
    std::vector<int> cards(state.deck.closed().begin(), state.deck.closed().end());
    cards.insert(cards.end(), state.deck.open().begin(), state.deck.open().end());
    for (const int single : { state.deck.jokerCard(), state.deck.finishCard() }) {
        if (single)
            cards.push_back(single);
    }
    for (const TableSeat& seat : state.seats)
        cards.insert(cards.end(), seat.cards.begin(), seat.cards.end());
    // Sorting turns this into a comparison of card counts, and needs fullSet to come back sorted.
    // A two-player deal of 53 cards adds up as 25 closed, 1 open, 1 joker and 26 in hand.
    std::sort(cards.begin(), cards.end());
    if (!state.closed && cards != TableDeck::fullSet(state.deck.packs()))
        _faults.push_back("cards lost or doubled: " + json(cards).dump());
}

void TableHarness::checkReport(ClientMirror& mirror, const json& results)
{
    ++reportsChecked;
    const json& room = *mirror.room();
    const int type = room.at("type");
    const int joker = mirror.dealJoker;
    int winner = mirror.finisher;
    // Without a finisher the winner is the player whose avatar still has b_state 2, the others
    // having dropped or left.
    if (!winner) {
        for (const json& result : results) {
            if (mirror.avatar(result.at("id"))->at("b_state") == 2)
                winner = result.at("id");
        }
    }
    std::map<int, int> points;
    int lost = 0;
    for (const json& result : results) {
        const int id = result.at("id");
        const json& avatar = *mirror.avatar(id);
        int p = 0;
        if (mirror.shown.count(id))
            p = ReferenceRules::handPoints(mirror.shown[id], joker);
        else if (avatar.at("b_state") == 4 || avatar.at("b_state") == 6) // dropped, or left
            p = ReferenceRules::dropScore(avatar.at("turn"));
        else if (id != winner)
            _faults.push_back("report of a player neither shown nor dropped");
        if (id == winner && p != 0)
            _faults.push_back("the winner's hand scores " + std::to_string(p));
        // A winner with points is recorded above but counts as 0 here, so that one fault does not
        // spoil the sums for the others.
        points[id] = id == winner ? 0 : p;
        lost += points[id];
    }
    const bool cash = (room.at("mode").get<int>() & 15) != 0;
    const double multi = type == 1 ? room.at("multi").get<double>() : 0;
    std::int64_t losses = 0;
    for (const json& result : results) {
        const int id = result.at("id");
        // With losers at 20 and 30 points, type 2 expects 20, 30 and 0 for the winner; other types
        // expect -20, -30 and 50.
        const int expected = type == 2 ? points[id] : (id == winner ? lost : -points[id]);
        if (result.at("score") != expected)
            _faults.push_back("score " + result.dump() + " expected " + std::to_string(expected));
        if (type == 1 && cash && id != winner) {
            const auto loss = std::llround(points[id] * multi);
            losses += loss;
            if (result.at("coin") != -loss)
                _faults.push_back("coin " + result.dump());
        }
    }
    if (type == 1 && cash) {
        // If multi is 10, losers at 20 and 30 points pay 200 and 300; at a service fee of 0.15 the
        // house keeps 75 of the 500 and the winner gets 425.
        const auto fee = std::llround(losses * table->state().config.serviceFee);
        for (const json& result : results) {
            if (result.at("id") == winner && result.at("coin") != losses - fee)
                _faults.push_back("winner's coin " + result.dump());
        }
        // Each client gets its own report of the same deal, so the serial makes the fee count
        // once.
        if (_feeDeals.insert(table->state().dealSerial).second)
            expectedFees += fee;
    }
}

void TableHarness::checkViews()
{
    const TableContext& state = table->state();
    for (auto& [uid, mirror] : mirrors) {
        const TableSeat* seat = seatOf(uid);
        json* room = mirror.room();
        if (!seat || !seat->online || !room) {
            if (seat && seat->online && !room)
                _faults.push_back("a seated player without his room");
            continue;
        }
        if (room->at("state") != state.room.state || room->at("c_id") != state.room.c_id)
            _faults.push_back("room state or turn differs for " + std::to_string(uid));
        for (const TableSeat& other : state.seats) {
            json* avatar = mirror.avatar(other.id);
            if (!avatar || avatar->at("b_state") != other.b_state
                || avatar->at("turn") != other.turn || avatar->at("a_state") != other.a_state)
                _faults.push_back("avatar differs: " + std::to_string(other.id));
        }
        // A player not dealt in gets no "start", so his client keeps the last deal's piles.
        if (state.room.state != TableRoom::Playing || !seat->inDeal)
            continue;
        // Sorted copies are compared, so the order in which a client holds its cards is not
        // checked.
        std::vector<int> mine = mirror.ownCards(), real = seat->cards;
        std::sort(mine.begin(), mine.end());
        std::sort(real.begin(), real.end());
        if (mine != real)
            _faults.push_back("hand differs for " + std::to_string(uid));
        const json& open = room->at("c_open");
        if ((open.empty() ? 0 : open.back().get<int>()) != state.deck.openTop())
            _faults.push_back("open pile top differs for " + std::to_string(uid));
    }
}

json TableHarness::dump() const
{
    const TableContext& state = table->state();
    json seats = json::array();
    for (const TableSeat& seat : state.seats) {
        json s = seat.props(true);
        // These lists are written by hand: a new seat or clock field has to be added here, or a
        // refused request could change it unnoticed.
        s["book"] = { seat.bot, seat.online, seat.left, seat.inDeal, seat.inSeries, seat.timeouts,
            seat.lastDrawn, seat.dealPoints, seat.stake, seat.actAt, seat.actKey };
        seats.push_back(s);
    }
    return { { "room", state.room.props(state.deck, state.timerCd()) }, { "seats", seats },
        { "closed", state.deck.closed() }, { "joker", state.deck.jokerCard() },
        { "finish", state.deck.finishCard() },
        { "clock", { state.now, state.deadline, state.botFillAt, state.dealSerial, state.closed } },
        { "fees", table->money().fees() }, { "wallet", { wallet.debited, wallet.credited } } };
}

std::vector<std::string> TableHarness::faults() const
{
    std::vector<std::string> all = _faults;
    for (const auto& [uid, mirror] : mirrors)
        all.insert(all.end(), mirror.faults.begin(), mirror.faults.end());
    for (const auto& [uid, player] : players)
        all.insert(all.end(), player.refusals.begin(), player.refusals.end());
    return all;
}

std::string TableHarness::faultText() const
{
    std::string text;
    const auto all = faults();
    for (std::size_t i = 0; i < all.size() && i < 8; ++i)
        text += all[i] + "\n";
    return text;
}
