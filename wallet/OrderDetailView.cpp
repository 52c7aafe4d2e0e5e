/*
 * Fills the three progress steps of one order from its type and status. Type 1 reads as a deposit
 * and any other type as a withdrawal, which picks the wording of the first and last steps.
 */
#include "wallet/OrderDetailView.h"

#include "registry/PlayerMessage.h"

using namespace Qt::StringLiterals;

OrderDetailView::OrderDetailView(engine::Node node)
    : node(std::move(node))
    , line2(this->node.child(u"line2"_s))
    , hint1Text(this->node.child(u"Text1"_s))
    , hint2Text(this->node.child(u"Text2"_s))
    , hint3Text(this->node.child(u"Text3"_s))
    , pendingIcon(this->node.child(u"icon_pending"_s))
    , successIcon(this->node.child(u"icon_success"_s))
    , failedIcon(this->node.child(u"icon_failed"_s))
    , refreshBtn(this->node.child(u"btn_refresh"_s))
{
}

void OrderDetailView::bindViewData(const IOrderModel& order)
{
    // All icons go first because the view can be bound again with a new status, and each case
    // shows just its own.
    pendingIcon.hide();
    successIcon.hide();
    failedIcon.hide();
    const bool deposit = order.type == 1;
    hint1Text.setText(PlayerMessage::text(
        deposit ? u"text_transaction_reason_201"_s : u"text_transaction_reason_302"_s));
    const QString complete = deposit ? u"text_Deposit_Complete"_s : u"text_Transfer_Complete"_s;
    switch (order.status) {
    case 0:
        line2.setColor(pendingColor);
        hint2Text.setText(PlayerMessage::text(u"text_Paytm_Processing"_s));
        pendingIcon.show();
        // A pending order already names its final step as complete; the pending icon and the
        // line's colour tell that it has not been reached.
        hint3Text.setText(PlayerMessage::text(complete));
        break;
    case 1:
        line2.setColor(finishedColor);
        hint2Text.setText(PlayerMessage::text(u"text_Process_Complete"_s));
        successIcon.show();
        hint3Text.setText(PlayerMessage::text(complete));
        break;
    case 2:
        line2.setColor(finishedColor);
        hint2Text.setText(PlayerMessage::text(u"text_Process_Complete"_s));
        failedIcon.show();
        hint3Text.setText(
            PlayerMessage::text(deposit ? u"text_Deposit_Failed"_s : u"text_Transfer_Failed"_s));
        break;
    // A refund, status 3, ends with the success icon and its own text, the same for both order
    // types.
    case 3:
        line2.setColor(finishedColor);
        hint2Text.setText(PlayerMessage::text(u"text_Process_Complete"_s));
        successIcon.show();
        hint3Text.setText(PlayerMessage::text(u"text_Amount_Refunded"_s));
        break;
    default:
        break;
    }
    // Only status 0 can be refreshed; the other states hide the button.
    refreshBtn.setVisible(order.status == 0);
}
