/*
 * Loads the real pages scene into an engine of its own, binds the game pages to a given world and
 * turns what the nodes show into plain values that tests can compare. A caller changes the world
 * or the pages, runs frames() and then reads; the row and text readers step nothing themselves, so
 * without frames in between they may see the state before the change. Hidden rows are left out,
 * which makes an index count shown rows only.
 */
#include "tests/table_pages/PagesScene.h"

#include "core/i18n/LocalText.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "table/pages/ResultPage.h"

#include <QUrl>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

QString pictureName(const engine::Node& node)
{
    // Drops the first character of the URL path, so "/2-1" becomes "2-1".
    return node.pictureUrl().path().mid(1);
}

// The visible children of an element, left to right.
std::vector<engine::Node> shownByX(const engine::Node& parent)
{
    std::vector<engine::Node> out;
    // A hidden container counts as empty, whatever its children are.
    if (!parent.isVisible())
        return out;
    for (const engine::Node& child : parent.children()) {
        if (child.isVisible())
            out.push_back(child);
    }
    std::sort(out.begin(), out.end(),
        [](const auto& a, const auto& b) { return a.position().x() < b.position().x(); });
    return out;
}

// The visible children of a column, top to bottom: the column lays them out in their order.
std::vector<engine::Node> shownInColumn(const engine::Node& parent)
{
    std::vector<engine::Node> out;
    for (const engine::Node& child : parent.children()) {
        if (child.isVisible())
            out.push_back(child);
    }
    return out;
}

} // namespace

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

PagesScene::PagesScene(RumWorld& world)
{
    engine::EngineOptions options;
    options.sceneBaseUrl = QUrl::fromLocalFile(QStringLiteral(PAGES_TEST_QML_DIR));
    engine = std::make_unique<engine::Engine>(options);
    engine->loadScene(u"pages"_s);
    et::stepFrames(1);
    if (!engine->sceneRoot())
        throw std::runtime_error("the pages scene did not load");
    LocalText::apply(engine->sceneRoot(), Constants::i18n());
    pages = std::make_unique<GamePages>(engine->sceneRoot().child(u"panelRoot"_s), world);
}

PagesScene::~PagesScene()
{
    // The pages hold nodes of the engine's scene, so they go first.
    pages.reset();
    engine.reset();
}

engine::Node PagesScene::node(const QString& path) const
{
    return pages->node.child(path);
}

std::vector<RowSeen> PagesScene::resultRows() const
{
    std::vector<RowSeen> rows;
    for (const engine::Node& row : shownInColumn(node(u"page_result/ScrollView/view/content"_s))) {
        RowSeen seen;
        seen.name = row.child(u"name"_s).text();
        const engine::Node result = row.child(u"result"_s);
        seen.result = result.isVisible() ? result.text() : QString();
        seen.cup = row.child(u"cup"_s).isVisible();
        seen.wait = row.child(u"wait"_s).isVisible();
        // The three scores are taken by position, so the row needs at least three children here,
        // in this order. A hidden second column reads as an empty text.
        const std::vector<engine::Node> scores = row.child(u"root_scores"_s).children();
        seen.score1 = scores[0].text();
        seen.score2 = scores[1].isVisible() ? scores[1].text() : QString();
        seen.score3 = scores[2].text();
        for (const engine::Node& card : shownByX(row.child(u"root_card"_s))) {
            seen.cards << pictureName(card);
            if (card.child(u"wild"_s).isVisible())
                seen.wilds << pictureName(card);
        }
        for (const engine::Node& mark : shownByX(row.child(u"root_mask"_s))) {
            seen.marks.push_back(mark.color());
            seen.labels << mark.child(u"text_code"_s).text();
        }
        rows.push_back(std::move(seen));
    }
    return rows;
}

QStringList PagesScene::texts(const QString& path) const
{
    QStringList out;
    for (const engine::Node& text : node(path).children())
        out << text.text();
    return out;
}

std::vector<QStringList> PagesScene::scoreLines() const
{
    std::vector<QStringList> lines;
    for (const engine::Node& line : shownInColumn(node(u"socre/ScrollView/Viewport/Content"_s))) {
        QStringList cells;
        // Blank and hidden cells are kept, so a cell's index is its column: the deal number first,
        // then the players.
        for (const engine::Node& text : line.child(u"text0"_s).parent().children())
            cells << text.text();
        lines.push_back(cells);
    }
    return lines;
}

void PagesScene::frames(int count)
{
    // Each turn steps the engine first and the pages after it, so what the last update changes has
    // had no engine frame yet.
    for (int i = 0; i < count; ++i) {
        et::stepFrames(1);
        pages->update(et::kFrame);
    }
}

QImage PagesScene::grab()
{
    // The second turn gives the changes of the first update an engine frame before the picture is
    // taken.
    frames(2);
    return engine->grabWindow();
}
