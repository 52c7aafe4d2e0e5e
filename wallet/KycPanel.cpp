/*
 * Switches the KYC page between three tabs and, for the two document tabs, between a form and the
 * view of its state. Toggles call viewSelect, which reads the record cached in WalletApi; the
 * submit methods are called once something has been sent, show the result view and bind everything
 * again from that same cache. Pickers hand their choices back through setDocumentStr and
 * setAddressStr, which write into the form in view. The tab marks follow the same state codes,
 * with 0 standing for nothing submitted.
 */
#include "wallet/KycPanel.h"

#include "api/WalletApi.h"

using namespace Qt::StringLiterals;

namespace {

const QString togglesPath = u"toggles"_s;
// The order matters: a tab's place here is the index that viewSelect branches on, 0 for the
// profile, 1 for the document and 2 for the address.
const QString tabs[] = { u"profile"_s, u"kyc"_s, u"address"_s };
const QString profilePath = u"view_profile"_s;
const QString documentPath = u"view_document"_s;
const QString documentResultPath = u"view_verify_result"_s;
const QString addressPath = u"view_address"_s;
const QString addressResultPath = u"view_address_result"_s;

} // namespace

KycPanel::KycPanel(
    engine::Node node, engine::Flows& flows, DatePickPage& datePicker, ListPickPage& listPicker)
    : NormalPage(std::move(node))
    , viewSwitch(this->node.child(togglesPath))
    , profileView(this->node.child(profilePath), flows)
    , documentView(this->node.child(documentPath), flows, datePicker, *this)
    , kycResultView(this->node.child(documentResultPath))
    , addressView(this->node.child(addressPath), flows, listPicker, *this)
    , addressResultView(this->node.child(addressResultPath))
{
    for (int i = 0; i < 3; ++i) {
        viewSwitch.child(tabs[i]).onToggle([this, i](bool checked) {
            // A toggle also reports being switched off; reacting only to the one switched on keeps
            // the tab being left from selecting its view again.
            if (checked)
                viewSelect(i);
        });
    }
    kycResultView.resubmitBtn.onClick([this] { resubmitDocument(); });
    addressResultView.resubmitBtn.onClick([this] { resubmitAddress(); });
}

QStringList KycPanel::elementPaths()
{
    QStringList paths { togglesPath, profilePath, documentPath, documentResultPath, addressPath,
        addressResultPath };
    // The empty mark adds the toggle itself, so three tabs give twelve paths on top of the six
    // above.
    for (const QString& tab : tabs)
        for (const char* mark : { "", "/mark/review", "/mark/verified", "/mark/refused" })
            paths.append(togglesPath + u'/' + tab + QLatin1String(mark));
    return paths;
}

// A mismatched or rejected document goes back to its form, filled with what was sent.
void KycPanel::resubmitDocument()
{
    documentView.bindViewData(WalletApi::userKycdocCache);
    kycResultView.node.hide();
    documentView.node.show();
}

// The state is written after the form's own binding, and only when the record has one, so an empty
// value leaves the text as the binding set it.
void KycPanel::resubmitAddress()
{
    const auto& cached = WalletApi::userKycdocCache;
    addressView.bindViewData(cached);
    if (cached && !cached->state.empty())
        addressView.stateText.setText(QString::fromStdString(cached->state));
    addressResultView.node.hide();
    addressView.node.show();
}

// A missing record counts as state 0. The document's result view is not bound here, so viewSelect
// and ducumentSubmit bind it themselves.
void KycPanel::bindViewData(const std::optional<IKycdocModel>& kycdoc)
{
    profileView.bindViewData(kycdoc);
    documentView.bindViewData(kycdoc);
    addressView.bindViewData(kycdoc);
    addressResultView.bindViewData(kycdoc ? kycdoc->address_status : 0);
    markTab(u"kyc"_s, kycdoc ? kycdoc->status : 0);
    markTab(u"address"_s, kycdoc ? kycdoc->address_status : 0);
}

// A document's tab carries its state: nothing before it is sent, then under review, verified
// or refused (any other state).
void KycPanel::markTab(const QString& tab, int state)
{
    // At most one mark shows: 101 lights "review", 200 "verified", 201 "refused", and 0 none.
    const engine::Node mark = viewSwitch.child(tab + u"/mark"_s);
    mark.child(u"review"_s).setVisible(state == 101);
    mark.child(u"verified"_s).setVisible(state == 200);
    mark.child(u"refused"_s).setVisible(state != 0 && state != 101 && state != 200);
}

// Hides all five views before showing one, so the view left by the former tab cannot stay on
// screen. The states come from the cache at the moment of the call, not from the last binding.
void KycPanel::viewSelect(int index)
{
    for (engine::Node view : { profileView.node, documentView.node, kycResultView.node,
             addressView.node, addressResultView.node })
        view.hide();
    const auto& cached = WalletApi::userKycdocCache;
    const int status = cached ? cached->status : 0;
    const int addressStatus = cached ? cached->address_status : 0;
    if (index == 0) {
        profileView.node.show();
    } else if (index == 1) {
        if (status != 0) {
            kycResultView.bindViewData(status);
            kycResultView.node.show();
        } else {
            documentView.node.show();
        }
    } else if (index == 2) {
        if (addressStatus != 0) {
            addressResultView.bindViewData(addressStatus);
            addressResultView.node.show();
        } else {
            addressView.node.show();
        }
    }
}

void KycPanel::ducumentSubmit()
{
    kycResultView.node.show();
    documentView.node.hide();
    bindViewData(WalletApi::userKycdocCache);
    // The general binding covers only the address result, so the document's own result is bound
    // separately.
    kycResultView.bindViewData(WalletApi::userKycdocCache ? WalletApi::userKycdocCache->status : 0);
}

void KycPanel::addressSubmit()
{
    addressResultView.node.show();
    addressView.node.hide();
    bindViewData(WalletApi::userKycdocCache);
}

// A choice from a picker answers the field's error line, as typing does for the inputs.
void KycPanel::setDocumentStr(const QString& str)
{
    if (!documentView.node.isVisible())
        return;
    documentView.dobText.setText(str);
    if (!str.isEmpty())
        documentView.dobErrorText.setText(QString());
}

void KycPanel::setAddressStr(const QString& str)
{
    if (!addressView.node.isVisible())
        return;
    // One list picker serves two fields of the address form; listPickType tells which of them
    // asked, 1 for the state and 2 for the type.
    if (addressView.listPickType == 1) {
        addressView.stateText.setText(str);
        if (!str.isEmpty())
            addressView.stateErrorText.setText(QString());
    } else if (addressView.listPickType == 2) {
        addressView.typeText.setText(str);
        if (!str.isEmpty())
            addressView.typeErrorText.setText(QString());
    }
}

void KycPanel::onEnterKey()
{
    if (documentView.node.isVisible()) {
        documentView.submitBtn.performClick();
    } else if (addressView.node.isVisible()) {
        addressView.submitBtn.performClick();
    } else if (profileView.node.isVisible()) {
        // With the focus outside the e-mail field, Enter goes to the mobile part: first the verify
        // button, and the code request button if performClick on the former returns false.
        const QQuickItem* email = profileView.emailInput.item();
        if (email && email->hasActiveFocus())
            profileView.emailBindBtn.performClick();
        else if (!profileView.mobileVerifyBtn.performClick())
            profileView.mobileOtpBtn.performClick();
    }
}
