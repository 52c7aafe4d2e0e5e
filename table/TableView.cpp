#include "table/TableView.h"

#include "core/events/EventBus.h"
#include "core/util/SoundMgr.h"
#include "engine/Engine.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "rules/CardCode.h"
#include "table/DeckView.h"
#include "table/HandLayout.h"
#include "table/MenuView.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFollow = 18; // share of the way to the target per second
const QPointF kDropZone(50, 20);

} // namespace

TableView::TableView(
    engine::Node node_, QString atlas, engine::Node seatNode, engine::Node menuNode)
    : pokerAtlas(std::move(atlas))
    , cardRoot(node_.child(u"root_card"_s))
    , maskRoot(node_.child(u"root_mask"_s))
    , scoreText(seatNode.child(u"label_score/text_value"_s))
    , menuView(std::make_unique<MenuView>(menuNode, node_, Constants::EventBus()))
    , node(node_)
    , _cards([this](int number) {
        engine::Node copy
            = node.copyTemplate(u"item_card"_s, cardRoot, u"card_"_s + QString::number(number));
        return std::make_unique<PokerView>(copy, pokerAtlas, this);
    })
    , _flying([this](int number) {
        engine::Node copy
            = node.copyTemplate(u"item_card"_s, node, u"flying_"_s + QString::number(number));
        copy.setZ(60);
        return std::make_unique<PokerView>(copy, pokerAtlas);
    })
    , _masks([this](int number) {
        engine::Node copy
            = node.copyTemplate(u"item_mask"_s, maskRoot, u"mask_"_s + QString::number(number));
        auto mask = std::make_unique<PokerMask>(copy);
        mask->onAddEvent([this](const Pack& pack) { onMaskAddBtnClick(pack); });
        mask->onLeftEvent([this](const Pack& pack) { onMaskLeftBtnClick(pack); });
        mask->onRightEvent([this](const Pack& pack) { onMaskRightBtnClick(pack); });
        return mask;
    })
{
}

TableView::~TableView() = default;

// --- helpers -----------------------------------------------------------------------------

QPointF TableView::tablePoint(const engine::PointerEvent& data) const
{
    const engine::Engine* engine = engine::Engine::current();
    if (!engine)
        return data.canvasPosition;
    return engine->canvas().mapTo(node, data.canvasPosition);
}

bool TableView::nodeZoneTest(const engine::Node& n, QPointF p)
{
    return HandLayout::zoneTest(n, p);
}

bool TableView::nodeZoneTest1(const engine::Node& n, QPointF p, QPointF threshold)
{
    return HandLayout::zoneTest(n, p, threshold);
}

std::pair<int, int> TableView::locate(const PokerView* view) const
{
    for (std::size_t g = 0; g < pokerViews.size(); ++g) {
        const auto& group = pokerViews[g];
        const auto it = std::find(group.begin(), group.end(), view);
        if (it != group.end())
            return { static_cast<int>(g), static_cast<int>(it - group.begin()) };
    }
    return { -1, -1 };
}

void TableView::removeFromGroup(PokerView* view)
{
    const auto [g, i] = locate(view);
    if (g >= 0)
        pokerViews[g].erase(pokerViews[g].begin() + i);
}

void TableView::appendAsLastGroup(PokerView* view)
{
    pokerViews.push_back({ view });
}

bool TableView::isSelected(const PokerView* view) const
{
    return std::find(selectedCards.begin(), selectedCards.end(), view) != selectedCards.end();
}

void TableView::deselect(const PokerView* view)
{
    std::erase(selectedCards, view);
}

int TableView::pokerCardCount() const
{
    int count = 0;
    for (const auto& group : pokerViews)
        count += static_cast<int>(group.size());
    return count;
}

TableView::PackList TableView::packCodes(const PokerView* except) const
{
    PackList packs;
    for (const auto& group : pokerViews) {
        std::vector<int> codes;
        for (const PokerView* view : group)
            if (view != except)
                codes.push_back(view->value);
        if (!codes.empty())
            packs.push_back(std::move(codes));
    }
    return packs;
}

std::vector<int> TableView::openCards() const
{
    const auto& room = Constants::world().room;
    return room ? room->c_open() : std::vector<int> {};
}

void TableView::toast(const QString& message) const
{
    PlayerMessage::toastMessage(message);
}

bool TableView::isMeTurnNow() const
{
    return Constants::world().isMeTurn();
}

void TableView::moveToward(PokerView* view, QPointF target, double dt)
{
    const QPointF now = view->node.position();
    const double share = std::min(1.0, dt * kFollow);
    QPointF next = now + (target - now) * share;
    if (std::abs(next.x() - target.x()) < 0.05 && std::abs(next.y() - target.y()) < 0.05)
        next = target;
    view->placeAt(next);
}

// --- card views ------------------------------------------------------------------------

PokerView* TableView::createPokerView()
{
    PokerView* view = _cards.take();
    view->node.setPosition(QPointF());
    view->node.setScale(1);
    view->node.setRotation(0);
    view->node.show();
    view->position = QPointF();
    return view;
}

PokerView* TableView::createPokerViews(int card, int jokerCard)
{
    PokerView* view = createPokerView();
    view->updatePokerCard(card, CardCode::isShownWild(card, jokerCard));
    return view;
}

PokerView* TableView::createFlyingCard(int card, bool wild)
{
    PokerView* view = _flying.take();
    view->node.setRotation(0);
    view->node.show();
    view->updatePokerCard(card, wild);
    return view;
}

void TableView::releaseFlyingCard(PokerView* view)
{
    if (_flying.release(view))
        view->node.hide();
}

void TableView::releasePokerView(PokerView* view)
{
    if (_flying.owns(view)) {
        releaseFlyingCard(view);
        return;
    }
    if (!_cards.release(view))
        return;
    view->node.hide();
    deselect(view);
    if (handView == view)
        handView = nullptr;
}

unsigned TableView::leaseOf(const PokerView* view) const
{
    return _flying.owns(view) ? _flying.lease(view) : _cards.lease(view);
}

PokerMask* TableView::createPokerMask()
{
    PokerMask* mask = _masks.take();
    mask->node.setPosition(QPointF());
    mask->node.show();
    return mask;
}

void TableView::releasePokerMask(PokerMask* mask)
{
    if (_masks.release(mask))
        mask->node.hide();
}

// --- the frame -------------------------------------------------------------------------

int TableView::fittedPackSpan(int count, int groups) const
{
    if (count == 0 || groups < 2)
        return POKER_PACK_SPAN;
    const auto group = std::find_if(
        pokerViews.begin(), pokerViews.end(), [](const Pack& cards) { return !cards.empty(); });
    return HandLayout::fittedPackSpan(
        cardRoot.width(), group->front()->node.width(), count, groups);
}

void TableView::_Update(double dt)
{
    const int count = pokerCardCount();
    menuView->loadDropScore(count > 0);
    const engine::Node* aimAt = nullptr;

    if (handView && handPosition != QPointF()) {
        const QPointF root = rootPosition();
        const bool overHand = nodeZoneTest(cardRoot, handPosition);
        QPointF target;
        if ((count <= HAND_CARD_NUM && grabFrom <= 0) || overHand) {
            target = QPointF(handPosition.x() - handPositionOffset, SELECT_HEIGHT);
        } else {
            target = handPosition - root;
            target.rx() -= handPositionOffset;
        }
        moveToward(handView, target, dt);
        if (overHand) {
            updateCardIndex();
        } else if (!nodeZoneTest(cardRoot, handView->node.position() + root) && deckView) {
            if (grabFrom != Pile::Open
                && nodeZoneTest1(deckView->openDeck->node, handPosition, kDropZone))
                aimAt = &deckView->openDeck->node;
            else if (nodeZoneTest1(deckView->finishSlot, handPosition, kDropZone))
                aimAt = &deckView->finishSlot;
        }
        const double y = handView->node.position().y();
        handView->setCardScale(HandLayout::heldScale(y));
    }
    if (deckView) {
        if (aimAt)
            deckView->showAim(*aimAt);
        else
            deckView->hideAim();
    }

    int groups = 0;
    for (const auto& group : pokerViews)
        groups += group.empty() ? 0 : 1;
    _packSpan = fittedPackSpan(count, groups);
    double x = HandLayout::rowStart(count, groups, _packSpan);
    int order = 0;
    bool emptied = false;
    for (const auto& group : pokerViews) {
        if (group.empty()) {
            emptied = true;
            continue;
        }
        for (PokerView* view : group) {
            const bool held = view == handView || view == grabHold.view;
            view->setOrder(held ? 100 : order);
            ++order;
            view->position = QPointF(x, 0);
            x += POKER_CARD_SPAN;
            if (held)
                continue;
            QPointF slot = view->position;
            if (isSelected(view))
                slot.setY(SELECT_HEIGHT);
            moveToward(view, slot, dt);
            view->setCardScale(1);
        }
        x += _packSpan;
    }
    if (emptied)
        std::erase_if(pokerViews, [](const Pack& group) { return group.empty(); });

    if (updateMasks) {
        updatePointsAndMasks();
        updateMasks = false;
    }
    if (emptied)
        updateMasks = true;
    if (updateMenus) {
        updateMenu();
        updateMenus = false;
    }
}

// --- touches -----------------------------------------------------------------------------

void TableView::onCardTouchStart(const engine::Node& hit, const engine::PointerEvent& data)
{
    if (handView)
        return;
    PokerView* view = nullptr;
    for (const auto& group : pokerViews)
        for (PokerView* card : group)
            if (card->node == hit)
                view = card;
    if (!view && grabHold.view && grabHold.view->node == hit)
        view = grabHold.view;
    if (heldByUnconfirmedDraw())
        return;
    if (view) {
        handView = view;
        if (isSelected(view))
            deselect(view);
        else
            selectedCards.push_back(view);
        if (selectedCards.size() == 1)
            testResult = finishTest(selectedCards.front());
    }
    handPositionOffset = tablePoint(data).x() - rootPosition().x() - hit.position().x();
}

void TableView::onTouchStart(const engine::PointerEvent& data)
{
    const QPointF p = tablePoint(data);
    startPosition = p;
    handPosition = p;
    if (!deckView)
        return;
    int from = -1;
    if (nodeZoneTest(deckView->openDeck->node, p) && !openCards().empty())
        from = Pile::Open;
    if (nodeZoneTest(deckView->closeDeck, p))
        from = Pile::Closed;
    if (from < 0)
        return;
    grabFrom = from;
    if (!isMeTurnNow()) {
        toast(PlayerMessage::text(u"text_wait_turn"_s));
        return;
    }
    if (!canAction || handView || pokerCardCount() > HAND_CARD_NUM)
        return;
    grabPokerCard(grabFrom);
    deckView->showDiscardGlow();
}

void TableView::onTouchMove(const engine::PointerEvent& data)
{
    handPosition = tablePoint(data);
}

void TableView::onTouchEnd(const engine::PointerEvent& data)
{
    (void)data;
    if (handView) {
        PokerView* view = handView;
        testResult = finishTest(view);
        const bool inHand = nodeZoneTest(cardRoot, view->node.position() + rootPosition());
        const bool onOpen
            = deckView && nodeZoneTest1(deckView->openDeck->node, handPosition, kDropZone);
        const bool onFinish
            = deckView && nodeZoneTest1(deckView->finishSlot, handPosition, kDropZone);
        const QPointF moved = handPosition - startPosition;
        if (std::hypot(moved.x(), moved.y()) > 20 && isSelected(view))
            deselect(view);
        bool keep = true;
        if (!inHand && onOpen && view->value != CardCode::FaceDown && grabFrom != Pile::Open) {
            keep = false;
            discardPokerCard(view);
        } else if (!inHand && onFinish && view->value != CardCode::FaceDown
            && testResult->point == 0) {
            keep = false;
            finishCards(view);
        }
        if (keep) {
            if (view == grabHold.view)
                placeGrabCard();
            else if (view->value != CardCode::FaceDown)
                updateMasks = true;
        }
        if (testResult->point > 0 && onFinish)
            toast(PlayerMessage::text(u"text_invalid_finish"_s));
        Constants::soundMgr().playSoundEffectEvent(u"sounds_ca"_s);
    }
    handPosition = QPointF();
    grabFrom = -1;
    handPositionOffset = 0;
    handView = nullptr;
    updateMasks = true;
    updateMenus = true;
}
