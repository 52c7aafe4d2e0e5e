/*
 * Holds the common part of the order result screens: it collects the badges and label rows from
 * the page's children, wires the lobby button and turns an order's status into badge, text and
 * error line. Derived views fill the label rows and call showStatus.
 */
#include "wallet/OrderResultView.h"

#include "core/ResLoder.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString statusPath = u"left/status"_s;
const QString infoPath = u"left/info"_s;
const QString errorPath = u"left/errorText"_s;
const QString lobbyPath = u"btn_lobby"_s;
const QString labelsPath = u"right"_s;

} // namespace

OrderResultView::OrderResultView(engine::Node node)
    : node(std::move(node))
    , statusIcon(this->node.child(statusPath).children())
    , statusText(this->node.child(infoPath))
    , errorText(this->node.child(errorPath))
    , lobbyBtn(this->node.child(lobbyPath))
{
    for (const engine::Node& row : this->node.child(labelsPath).children())
        labels.emplace_back(row);
    lobbyBtn.onClick([] { ResLoder::loadScene(u"hall"_s, 0); });
}

QStringList OrderResultView::elementPaths()
{
    return { statusPath, infoPath, errorPath, lobbyPath, labelsPath };
}

void OrderResultView::showStatus(const IOrderModel& order)
{
    for (engine::Node& icon : statusIcon)
        icon.hide();
    // The clamp maps a refund, status 3, to badge 2, the failed one, in step with the default case
    // below.
    const int shown = std::clamp(order.status, 0, 2);
    if (size_t(shown) < statusIcon.size())
        statusIcon[size_t(shown)].show();
    const QString failure = QString::fromStdString(order.status_msg);
    switch (order.status) {
    case 0:
        statusText.setText(PlayerMessage::text(u"text_Transaction_Pending"_s));
        // Clears the reason a failed order may have left in this view.
        errorText.setText({});
        break;
    case 1:
        statusText.setText(PlayerMessage::text(u"text_Transaction_Successful"_s));
        errorText.setText({});
        // The balance has changed with the payment, so listeners are told to update the profile;
        // pending and failed orders post nothing.
        Constants::EventBus().Post(u"user_profile_update"_s);
        break;
    default:
        statusText.setText(PlayerMessage::text(u"text_Transaction_Failed"_s));
        errorText.setText(failure);
        break;
    }
}
