#pragma once

#include "ui/PageBase.h"
#include "ui/PickWheel.h"

#include <QString>
#include <QStringList>

// The list picker: one wheel of texts dropped down below the element that opened it. Every
// frame (update) it publishes the text under the centre line in `data`; its entries stay when it
// closes.
class ListPickPage : public PageBase {
public:
    // `node` is the picker ("page_list_pick"), `mask` the stack's blocker.
    ListPickPage(engine::Node node, engine::Node mask);

    void showListData(engine::Node target, const QStringList& list);
    // Toggles: a picker already shown closes instead.
    void open() override;
    void close() override;
    void update();
    void clean();

    engine::Node targetNode;
    engine::Node mask;
    QString data;
    PickWheel scroll;
};
