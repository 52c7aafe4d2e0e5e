/*
 * Answers questions about the screen by walking the node tree afresh on each call, so no node is
 * kept from one scene to the next. Paths are resolved from the scene root, and hidden elements are
 * left out. Cards are read from their pictures and ordered by their place on the canvas, from
 * which hand(), and groups() on top of it, rebuild the layout. The result and total pages share
 * rowsUnder(), which differs only in the columns asked for.
 */
#include "autoplay/ScreenReader.h"

#include "engine/Engine.h"
#include "rules/CardCode.h"
#include "table/PokerView.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Wider than the step between two cards of one group, narrower than the gap between groups.
constexpr double kGroupGap = 55;

// Goes depth first, a parent's text before its children's. The text of `node` itself is left to
// the caller, and a hidden child takes its whole branch with it.
void collectTexts(const engine::Node& node, QStringList& out)
{
    for (const engine::Node& child : node.children()) {
        if (!child.isVisible())
            continue;
        const QString text = child.text().simplified();
        if (!text.isEmpty())
            out.append(text);
        collectTexts(child, out);
    }
}

// The rows of a page's list, top to bottom: the name, then the texts under `columns` (a
// column holding several texts gives them all, left to right).
std::vector<ScreenReader::Row> rowsUnder(const engine::Node& list, const QStringList& columns)
{
    std::vector<ScreenReader::Row> rows;
    if (!list)
        return rows;
    std::vector<engine::Node> items;
    for (const engine::Node& child : list.children())
        if (child.name().startsWith(u"item_"_s) && child.isVisible())
            items.push_back(child);
    // The canvas has y pointing up, so the larger y is the higher row.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a.canvasPosition().y() > b.canvasPosition().y();
    });
    for (const engine::Node& item : items) {
        ScreenReader::Row row;
        row.name = item.find(u"name"_s).text().simplified();
        for (const QString& column : columns) {
            const engine::Node cell = item.find(column);
            // A hidden column adds nothing, so a text's index can shift from row to row; the last
            // text is the steadier one to read.
            if (!cell || !cell.isVisible())
                continue;
            const QString own = cell.text().simplified();
            if (!own.isEmpty())
                row.texts.append(own);
            collectTexts(cell, row.texts);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

ScreenReader::ScreenReader(engine::Engine& engine)
    : _engine(engine)
{
}

engine::Node ScreenReader::node(const QString& path) const
{
    return _engine.sceneRoot().find(path);
}

bool ScreenReader::shown(const QString& path) const
{
    const engine::Node found = node(path);
    return found && found.isVisible();
}

// A mask that is missing or hidden leaves the element enabled.
bool ScreenReader::enabled(const QString& path) const
{
    const engine::Node found = node(path);
    if (!found || !found.isVisible() || !found.isInteractable())
        return false;
    const engine::Node mask = found.find(u"mask"_s);
    return !(mask && mask.isVisible());
}

// Searches depth first and skips hidden branches, so a match inside a closed panel is not
// returned. Gives an empty node when there is none.
engine::Node ScreenReader::descendant(const engine::Node& root, const QString& name)
{
    for (const engine::Node& child : root.children()) {
        if (!child.isVisible())
            continue;
        if (child.name() == name)
            return child;
        if (engine::Node found = descendant(child, name))
            return found;
    }
    return {};
}

int ScreenReader::codeOf(const engine::Node& card)
{
    const engine::Node img = card.find(u"img"_s);
    // The picture sits on an "img" child or on the card itself. mid(1) drops the leading slash of
    // the URL's path, leaving the picture's name.
    return PokerView::cardOfPicture((img ? img : card).pictureUrl().path().mid(1));
}

std::vector<ScreenReader::Card> ScreenReader::hand() const
{
    std::vector<Card> cards;
    const engine::Node root = node(u"view_table/root_card"_s);
    if (!root)
        return cards;
    for (const engine::Node& child : root.children())
        if (child.name().startsWith(u"card_"_s) && child.isVisible())
            cards.push_back({ codeOf(child), child.name(), child.canvasPosition() });
    // The order of the children need not follow the layout, and groups() relies on x rising from
    // card to card.
    std::sort(cards.begin(), cards.end(),
        [](const Card& a, const Card& b) { return a.at.x() < b.at.x(); });
    return cards;
}

std::vector<std::vector<int>> ScreenReader::groups() const
{
    std::vector<std::vector<int>> out;
    double last = -1e9;
    for (const Card& card : hand()) {
        // Each card is measured from the one before it, not from the start of its group: cards at
        // x 0, 40 and 120 give steps of 40 and 80, so the third starts a new group.
        if (out.empty() || card.at.x() - last > kGroupGap)
            out.emplace_back();
        out.back().push_back(card.code);
        last = card.at.x();
    }
    return out;
}

// The count must match exactly, so a hand still being dealt is not known even if its cards are
// face up.
bool ScreenReader::handKnown(std::size_t size) const
{
    const auto cards = hand();
    return cards.size() == size && std::none_of(cards.begin(), cards.end(), [](const Card& c) {
        return c.code == CardCode::FaceDown;
    });
}

int ScreenReader::openTop() const
{
    const engine::Node open = node(u"view_table/deck_open"_s);
    // 0 stands for a hidden pile as well as for a face-down card, so callers need only one test.
    return open && open.isVisible() ? codeOf(open) : 0;
}

int ScreenReader::joker() const
{
    const engine::Node card = node(u"view_table/card_joker"_s);
    return card && card.isVisible() ? codeOf(card) : 0;
}

engine::Node ScreenReader::box(const QString& kind) const
{
    engine::Node newest;
    const engine::Node ui = node(u"MessageUI"_s);
    if (!ui)
        return newest;
    for (const engine::Node& child : ui.children())
        if (child.name() == kind && child.isVisible())
            newest = child;
    return newest;
}

std::vector<ScreenReader::Row> ScreenReader::resultRows() const
{
    // The scores come last because TablePlayer::eliminated() reads a row's last text as the
    // player's score.
    return rowsUnder(node(u"panelRoot/page_result/ScrollView/view/content"_s),
        { u"result"_s, u"root_scores"_s });
}

std::vector<ScreenReader::Row> ScreenReader::totalRows() const
{
    return rowsUnder(
        node(u"panelRoot/page_total/ScrollView/view/content"_s), { u"result"_s, u"prize"_s });
}
