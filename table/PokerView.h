#pragma once

#include "engine/InputItem.h"
#include "engine/Node.h"
#include "table/CardTouchTarget.h"

#include <QPointF>
#include <QString>
#include <functional>

// One card on screen: its face (or back, or printed joker) from the card atlas, the wild mark,
// and, for the cards of the player's hand, the touches that it hands to the table.
class PokerView {
public:
    // Pointer phases a handler can be attached for.
    enum EventID { PointerDown, Drag, PointerUp };
    using Action = std::function<void(const engine::PointerEvent&)>;

    // `table` may be null: the card only displays.
    PokerView(engine::Node node, QString atlas, CardTouchTarget* table = nullptr);

    // Adds one touch handler to a node (the node gets its touch surface on first use).
    static void AddTriggersListener(engine::Node obj, EventID eventID, Action action);
    // The atlas picture of a card code: "back", "joker-15", or "SUIT-RANK" with the ace as 1.
    static QString pictureName(int card);
    // The card code a picture name shows (0 for the back or no picture).
    static int cardOfPicture(const QString& name);

    void pokerViewTouchStart(const engine::PointerEvent& arg);
    void pokerViewDrag(const engine::PointerEvent& arg);
    void pokerViewTouchEnd(const engine::PointerEvent& arg);

    // Shows `card` (0: the back); the wild mark only on a face that is wild and not a printed
    // joker.
    void updatePokerCard(int card, bool isWild);

    // Writes that skip unchanged values, so an idle frame writes nothing.
    void placeAt(QPointF target);
    void setCardScale(double scale);
    void setOrder(int order);

    QString pokerAtlas;
    engine::Node node;
    engine::Node cardImg;
    engine::Node wildNode;
    QPointF position;
    int value = 0;
    bool isWild = false;
    CardTouchTarget* tableView = nullptr;

private:
    QString _shownPicture;
    bool _wildShown = false;
    int _order = -1;
};
