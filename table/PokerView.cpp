/*
 * Shows one card on a node and forwards its pointer events to the table. The writers compare a new
 * value with what is shown and skip equal ones: picture, wild mark and order against cached
 * copies, position and scale against the node itself. Changing the picture, the mark or the z
 * value directly on the node would therefore leave a cache stale, and a later call could be
 * skipped.
 */
#include "table/PokerView.h"

#include "rules/CardCode.h"
#include "ui/CardPicture.h"

#include <cmath>

using namespace Qt::StringLiterals;

// A node without an "img" child carries the picture itself.
PokerView::PokerView(engine::Node node_, QString atlas, CardTouchTarget* table)
    : pokerAtlas(std::move(atlas))
    , node(node_)
    , cardImg(node_.find(u"img"_s).isValid() ? node_.find(u"img"_s) : node_)
    , wildNode(node_.find(u"wild"_s))
    , tableView(table)
{
    // Read from the node, so that the first updatePokerCard compares with the mark's real state.
    _wildShown = wildNode.isVisible();
    if (!tableView)
        return;
    // The handlers capture this, so a view with a table must not move in memory while its node can
    // be touched.
    AddTriggersListener(node, PointerDown, [this](const auto& arg) { pokerViewTouchStart(arg); });
    AddTriggersListener(node, Drag, [this](const auto& arg) { pokerViewDrag(arg); });
    AddTriggersListener(node, PointerUp, [this](const auto& arg) { pokerViewTouchEnd(arg); });
}

void PokerView::AddTriggersListener(engine::Node obj, EventID eventID, Action action)
{
    switch (eventID) {
    case PointerDown:
        obj.onPointerDown(std::move(action));
        break;
    case Drag:
        obj.onDrag(std::move(action));
        break;
    case PointerUp:
        obj.onPointerUp(std::move(action));
        break;
    }
}

QString PokerView::pictureName(int card)
{
    return CardPicture::name(card);
}

int PokerView::cardOfPicture(const QString& name)
{
    return CardPicture::cardOf(name);
}

void PokerView::pokerViewTouchStart(const engine::PointerEvent& arg)
{
    if (!tableView)
        return;
    // The table learns which card was touched before it handles the touch as such.
    tableView->onCardTouchStart(node, arg);
    tableView->onTouchStart(arg);
}

void PokerView::pokerViewDrag(const engine::PointerEvent& arg)
{
    if (tableView)
        tableView->onTouchMove(arg);
}

void PokerView::pokerViewTouchEnd(const engine::PointerEvent& arg)
{
    if (tableView)
        tableView->onTouchEnd(arg);
}

void PokerView::updatePokerCard(int card, bool wild)
{
    value = card;
    isWild = wild;
    const QString picture = pictureName(card);
    if (picture != _shownPicture) {
        cardImg.setPicture(pokerAtlas, picture);
        _shownPicture = picture;
    }
    // value and isWild keep what was passed in: isWild can be true on a back or a printed joker
    // while the mark stays hidden.
    const bool showWild = wild && card != CardCode::FaceDown && !CardCode::isPrintedJoker(card);
    if (showWild != _wildShown) {
        wildNode.setVisible(showWild);
        _wildShown = showWild;
    }
}

void PokerView::placeAt(QPointF target)
{
    const QPointF now = node.position();
    if (std::abs(now.x() - target.x()) < 1e-3 && std::abs(now.y() - target.y()) < 1e-3)
        return;
    node.setPosition(target);
}

void PokerView::setCardScale(double scale)
{
    if (std::abs(node.scaleX() - scale) < 1e-4 && std::abs(node.scaleY() - scale) < 1e-4)
        return;
    node.setScale(scale);
}

void PokerView::setOrder(int order)
{
    // _order starts at -1, so a first order of 0 is written.
    if (order == _order)
        return;
    _order = order;
    node.setZ(order);
}
