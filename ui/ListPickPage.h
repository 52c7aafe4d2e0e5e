#pragma once

#include "ui/DropDownPage.h"
#include "ui/PickWheel.h"

#include <QString>
#include <QStringList>

// The list picker: one wheel of texts dropped down below the element that opened it. Every
// frame (update) it publishes the text under the centre line in `data`; its entries stay when it
// closes.
class ListPickPage : public DropDownPage {
public:
    // `node` is the picker ("page_list_pick"), `mask` the stack's blocker.
    ListPickPage(engine::Node node, engine::Node mask);

    void showListData(engine::Node target, const QStringList& list);
    void update();
    void clean();

    QString data;
    PickWheel scroll;
};
