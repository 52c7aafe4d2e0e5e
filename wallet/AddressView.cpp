/*
 * Runs the address form from prefilling to submission. A click on the state or proof button hands
 * the matching list to the shared picker, and a submit click checks the fields before spawning the
 * coroutine that talks to the server. The proof type travels as an index into the type list, both
 * when a record is read and when the form is sent. `KycPanel` is told only after both server calls
 * have succeeded.
 */
#include "wallet/AddressView.h"

#include "api/WalletApi.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "ui/ButtonLock.h"
#include "ui/ListPickPage.h"
#include "wallet/KycPanel.h"

using namespace Qt::StringLiterals;

// The position in this list is the number exchanged with the server, so new entries must not shift
// existing ones, and the Hindi list must keep the same order: index 2 is the voter card in both.
const QStringList AddressView::ADDRESS_TYPE
    = { u"Passport"_s, u"Aadhaar Card"_s, u"Voter ID"_s, u"Bank Statement"_s };
const QStringList AddressView::ADDRESS_TYPE_h
    = { u"पासपोर्ट"_s, u"आधार कार्ड"_s, u"वोटर आई डी"_s, u"बैंक कथन"_s };
const QStringList AddressView::LEGAL_STATES
    = { u"Punjab"_s, u"Uttar Pradesh"_s, u"Delhi"_s, u"Others"_s };
const QStringList AddressView::LEGAL_STATES_h = { u"पंजाब"_s, u"उतार प्रदेश"_s, u"दिल्ली"_s, u"अन्य"_s };

namespace {

bool english()
{
    return Constants::i18n().lang() == u"en"_s;
}

} // namespace

const QStringList& AddressView::proofTypes()
{
    return english() ? ADDRESS_TYPE : ADDRESS_TYPE_h;
}

const QStringList& AddressView::states()
{
    return english() ? LEGAL_STATES : LEGAL_STATES_h;
}

// The parameter is moved into the member first, because `node` is declared before the other nodes;
// the lookups therefore go through `this->node`. The click handlers capture `this`, so the view
// must stay at its address while they can run.
AddressView::AddressView(
    engine::Node node, engine::Flows& flows, ListPickPage& listPicker, KycPanel& kyc)
    : node(std::move(node))
    , stateBtn(this->node.child(u"input_state"_s))
    , proofBtn(this->node.child(u"input_proof"_s))
    , stateText(this->node.child(u"input_state/Text"_s))
    , typeText(this->node.child(u"input_proof/Text"_s))
    , detailsInput(this->node.child(u"input_detail"_s))
    , numberInput(this->node.child(u"input_number"_s))
    , submitBtn(this->node.child(u"submit"_s))
    , detailsErrorText(this->node.child(u"input_detail/error"_s))
    , typeErrorText(this->node.child(u"input_proof/error"_s))
    , numberErrorText(this->node.child(u"input_number/error"_s))
    , stateErrorText(this->node.child(u"input_state/error"_s))
    , _flows(flows)
    , _listPicker(listPicker)
    , _kyc(kyc)
{
    detailsInput.setProperty("placeholderText", PlayerMessage::text(u"text_kyc_input_address"_s));
    numberInput.setProperty("placeholderText", PlayerMessage::text(u"text_kyc_input_number"_s));
    // The pick type is set before the picker opens: 1 for a state, 2 for a proof type.
    stateBtn.onClick([this] {
        listPickType = 1;
        _listPicker.showListData(stateBtn, states());
        _listPicker.open();
    });
    proofBtn.onClick([this] {
        listPickType = 2;
        _listPicker.showListData(proofBtn, proofTypes());
        _listPicker.open();
    });
    detailsInput.onEditEnd([this] {
        if (!detailsInput.text().isEmpty())
            detailsErrorText.setText({});
    });
    numberInput.onEditEnd([this] {
        if (!numberInput.text().isEmpty())
            numberErrorText.setText({});
    });
    submitBtn.onClick([this] { onSubmitBtnClick(); });
}

// Empty fields of the record leave the inputs as they are, so a partial record does not wipe what
// is already there.
void AddressView::bindViewData(const std::optional<IKycdocModel>& record)
{
    if (!record)
        return;
    if (!record->address_detail.empty())
        detailsInput.setText(QString::fromStdString(record->address_detail));
    if (!record->address_id.empty())
        numberInput.setText(QString::fromStdString(record->address_id));
    // -1 marks a record without a proof type. An index outside the list gives an empty string from
    // `value()`, not a failed access.
    if (record->address_type != -1) {
        typeStr = proofTypes().value(record->address_type);
        typeText.setText(typeStr);
    }
}

// Address and number are both checked before any return, so that both errors can show at once. A
// missing proof type ends the submission by itself, whatever `failed` says.
void AddressView::onSubmitBtnClick()
{
    const QString address = detailsInput.text();
    const QString number = numberInput.text();
    bool failed = false;
    if (address.isEmpty()) {
        detailsErrorText.setText(PlayerMessage::text(u"text_enter_details"_s));
        failed = true;
    }
    if (number.isEmpty()) {
        numberErrorText.setText(PlayerMessage::text(u"text_enter_number"_s));
        failed = true;
    }
    if (typeText.text().isEmpty()) {
        typeErrorText.setText(PlayerMessage::text(u"text_select_type"_s));
        return;
    }
    if (failed)
        return;
    typeErrorText.setText({});
    // The shown text is turned back into its index: "Voter ID" gives 2 in English. A text that is
    // not in the current list gives -1, which is raised to 0.
    const int addressType = std::max<qsizetype>(0, proofTypes().lastIndexOf(typeText.text()));
    _flows.spawn(
        u"AddressView.onSubmitBtnClick"_s, submit(addressType, number, address, stateText.text()));
}

// The strings are taken by value because the coroutine goes on after the click handler and its
// locals are gone.
engine::Task<> AddressView::submit(int addressType, QString number, QString address, QString state)
{
    // The lock lives in the coroutine's frame, so it spans both requests and ends on each way out.
    ButtonLock lock(submitBtn);
    const auto update = co_await WalletApi::updateAddressInfo(
        addressType, number.toStdString(), address.toStdString(), state.toStdString());
    if (!update.succ) {
        PlayerMessage::show(QString::fromStdString(update.msg));
        co_return;
    }
    // Verification is requested only once the details are stored; a refused update shows its
    // message and stops here.
    const auto verified = co_await WalletApi::verifyAddressInfo();
    if (!verified.succ) {
        PlayerMessage::show(QString::fromStdString(verified.msg));
        co_return;
    }
    _kyc.addressSubmit();
}
