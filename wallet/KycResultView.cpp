/*
 * Turns a state code into one badge, two translated texts and the visibility of the resubmit
 * button. The defaults describe a rejected document, and the branches replace only what differs.
 */
#include "wallet/KycResultView.h"

#include "registry/PlayerMessage.h"

using namespace Qt::StringLiterals;

KycResultView::KycResultView(engine::Node node)
    : node(std::move(node))
    , statusText(this->node.child(u"text_status"_s))
    , msgText(this->node.child(u"text_msg"_s))
    , resubmitBtn(this->node.child(u"btn_resubmit"_s))
    , statusIcons(this->node.child(u"status"_s).children())
{
}

void KycResultView::bindViewData(int code)
{
    for (engine::Node& icon : statusIcons)
        icon.hide();
    resubmitBtn.hide();
    // Badge indexes follow the order of the children of "status": 0 under review, 1 rejected, 2
    // verified. Code 201 changes just the texts, so it keeps badge 1 and the resubmit button.
    size_t icon = 1;
    QString status = u"text_Something_Wrong"_s;
    QString message = u"text_wrong_Proof"_s;
    bool resubmit = true;
    if (code == 101) {
        icon = 0;
        status = u"text_Request_Under"_s;
        message = u"text_Review_24"_s;
        resubmit = false;
    } else if (code == 200) {
        icon = 2;
        status = u"text_Verified_Successfully"_s;
        message = u"text_Address_verified_successfully"_s;
        resubmit = false;
    } else if (code == 201) {
        status = u"text_Address_Details_Mismatched"_s;
        message = u"text_Address_not_match_Proof"_s;
    }
    // Guards the index when the page has fewer badges than expected.
    if (icon < statusIcons.size())
        statusIcons[icon].show();
    statusText.setText(PlayerMessage::text(status));
    msgText.setText(PlayerMessage::text(message));
    resubmitBtn.setVisible(resubmit);
}
