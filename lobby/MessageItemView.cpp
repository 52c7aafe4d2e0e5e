/*
 * Binds one inbox row to a message and opens its details on a click. The row holds its own copy of
 * the message and a reference to the inbox page, which must outlive it.
 */
#include "lobby/MessageItemView.h"

#include "api/UserApi.h"
#include "lobby/Message.h"

#include <algorithm>

using namespace Qt::StringLiterals;

MessageItemView::MessageItemView(engine::Node node, Message& notif)
    : node(std::move(node))
    , titleText(this->node.child(u"title"_s))
    , lookDetail(this->node.child(u"Button"_s))
    , point(this->node.child(u"red"_s))
    , notif(notif)
    , coinlogo(this->node.child(u"logo/gold"_s))
{
    lookDetail.onClick([this] { onLookDetailClick(); });
}

void MessageItemView::bindViewData(const MessageModel& message)
{
    data = message;
    titleText.setText(QString::fromStdString(data.messageName));
    coinlogo.setVisible(data.messageType == 1);
}

void MessageItemView::onLookDetailClick()
{
    // The row may be rebuilt below: work on a copy of its message.
    const MessageModel message = data;
    // A notice leaves the list as soon as it is opened, before the server replies. A reward keeps
    // its row, since Message::look removes it once it has been collected.
    if (message.messageType != 1) {
        auto& cache = UserApi::messageCache;
        const auto it = std::find_if(cache.begin(), cache.end(),
            [&message](const MessageModel& m) { return m.id == message.id; });
        if (it != cache.end())
            cache.erase(it);
        notif.bindViewData();
    }
    notif.showBoxContent(message);
}
