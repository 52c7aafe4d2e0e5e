#pragma once

#include "api/LobbyModels.h"
#include "engine/Node.h"

class Message;

// One inbox row: the title, the coin mark of a reward message and the row's button.
class MessageItemView {
public:
    MessageItemView(engine::Node node, Message& notif);

    void bindViewData(const MessageModel& data);
    // A notice leaves the list at once; either kind opens in the detail box.
    void onLookDetailClick();

    engine::Node node;
    engine::Node titleText;
    engine::Node lookDetail;
    MessageModel data;
    engine::Node point;
    Message& notif;
    engine::Node coinlogo;
};
