/*
 * Walks through the wallet's KYC page: the mobile number and email, the PAN form, the address
 * proof, the resending of refused documents, and entry from the balance page when the record
 * cannot be read. Input goes through the page's fields or WalletApi tasks, passReview lets the
 * sandbox decide what was sent, and results are read from the page, from the record fetched again
 * or from WalletApi::userKycdocCache. The page and the tests share that cache, so whether it is
 * filled before the scene loads matters in the cases where the read is refused.
 */
#include "api/WalletApi.h"
#include "core/ResLoder.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "tests/net/TaskRunner.h"
#include "tests/wallet/KycPaths.h"
#include "tests/wallet/WalletFixture.h"

using namespace Qt::StringLiterals;

namespace {

using namespace kyc_paths;

using KycTest = WalletFixture;

} // namespace

// The one input field serves both stages: it takes the mobile number first and, once the code has
// been sent, the pin. Each stage is refused once before it is passed, and the number's error must
// also clear again.
TEST_F(KycTest, MobileNumberIsVerifiedWithAPinAndTheEmailIsBound)
{
    openWallet("kycdoc");
    ASSERT_TRUE(visible(kyc + u"view_profile"_s));
    EXPECT_EQ(shown(profile + u"text_mobile_hint"_s), text(u"text_mobile_not_verified"_s));
    EXPECT_TRUE(visible(profile + u"MobileInputField"_s));
    EXPECT_TRUE(visible(profile + u"btn_mobile_otp"_s));

    // Five digits are refused on the page itself: the error is read right after the click, without
    // a wait.
    type(profile + u"MobileInputField"_s, u"98123"_s);
    click(profile + u"btn_mobile_otp"_s);
    EXPECT_EQ(shown(profile + u"text_mobile_error"_s), text(u"text_wrong_mobile_no"_s));

    type(profile + u"MobileInputField"_s, u"9812345678"_s);
    click(profile + u"btn_mobile_otp"_s);
    ASSERT_TRUE(waitFor([this] { return visible(profile + u"btn_mobile_verify"_s); }));
    EXPECT_EQ(toasts(), QStringList { text(u"text_otp_sent"_s) });
    EXPECT_EQ(shown(profile + u"text_mobile_verify"_s), u"9812345678"_s);
    EXPECT_EQ(shown(profile + u"text_mobile_error"_s), QString());

    type(profile + u"MobileInputField"_s, u"000000"_s);
    click(profile + u"btn_mobile_verify"_s);
    // The error was empty after the code was sent, so any text here comes from this wrong pin.
    ASSERT_TRUE(waitFor([this] { return !shown(profile + u"text_mobile_error"_s).isEmpty(); }));
    type(profile + u"MobileInputField"_s, QString::fromLatin1(pin));
    click(profile + u"btn_mobile_verify"_s);
    ASSERT_TRUE(waitFor([this] { return visible(profile + u"text_mobile"_s); }));
    EXPECT_EQ(shown(profile + u"text_mobile"_s), u"9812345678"_s);
    EXPECT_EQ(shown(profile + u"text_mobile_hint"_s), text(u"text_mobile_verified"_s));
    EXPECT_TRUE(visible(profile + u"btn_mobile_change"_s));
    EXPECT_FALSE(visible(profile + u"MobileInputField"_s));
    // The record holds the number with 91 in front: 9812345678 becomes 919812345678.
    EXPECT_EQ(WalletApi::userKycdocCache->mobile_no, "919812345678");

    type(profile + u"emilInputField"_s, u"Asha@mail.example"_s);
    click(profile + u"btn_emil_otp"_s);
    EXPECT_EQ(shown(profile + u"text_emil_error"_s), text(u"text_wrong_email_addr"_s));
    type(profile + u"emilInputField"_s, u"asha.rao@mail.example"_s);
    click(profile + u"btn_emil_otp"_s);
    ASSERT_TRUE(waitFor([this] { return visible(profile + u"text_emil"_s); }));
    EXPECT_EQ(shown(profile + u"text_emil"_s), u"asha.rao@mail.example"_s);
    EXPECT_TRUE(toasts().contains(text(u"text_Email_successfully"_s)));
}

// The form is first submitted incomplete, then complete, and the wallet is opened a second time to
// read the decision. In the status row, child 0 marks a review and child 2 a verified document.
TEST_F(KycTest, PanFormGoesToReviewAndThenVerified)
{
    openWallet("kycdoc");
    kycTab(u"kyc"_s);
    ASSERT_TRUE(visible(kyc + u"view_document"_s));
    // Ten characters, but four letters, five digits and a letter. The field wants five letters,
    // four digits and a letter, as in ABCDE1234F, and a refused text is emptied rather than kept.
    type(document + u"input_pan"_s, u"ABCD12345F"_s);
    EXPECT_EQ(shown(document + u"input_pan/error"_s), text(u"text_enter_10"_s));
    EXPECT_EQ(shown(document + u"input_pan"_s), QString());
    type(document + u"input_pan"_s, u"abcde1234f"_s);
    EXPECT_EQ(shown(document + u"input_pan"_s), u"ABCDE1234F"_s);
    EXPECT_EQ(shown(document + u"input_pan/error"_s), QString());

    // Name, birth date and agreement are all still missing; one press must report the agreement as
    // a message and mark both fields.
    click(document + u"submit"_s);
    EXPECT_EQ(nextMessage(), text(u"text_agreement"_s));
    EXPECT_EQ(shown(document + u"input_name/error"_s), text(u"text_enter_full"_s));
    EXPECT_EQ(shown(document + u"input_birth/error"_s), text(u"text_enter_birth"_s));

    type(document + u"input_name"_s, u"Asha Rao"_s);
    EXPECT_EQ(shown(document + u"input_name/error"_s), QString());
    click(document + u"input_birth"_s);
    ASSERT_TRUE(visible(u"select_ui/page_date_pick"_s));
    EXPECT_EQ(wheelEntries(yearWheel).size(), 52);
    // Counted from the current year, so the chosen age does not drift with the date of the run.
    const QString born = QString::number(QDate::currentDate().year() - 30);
    pickEntry(yearWheel, born);
    tapPickerBlocker();
    EXPECT_TRUE(shown(document + u"input_birth/Text"_s).endsWith(u"-"_s + born));
    EXPECT_EQ(shown(document + u"input_birth/error"_s), QString()) << "the picked date answers it";
    click(document + u"Toggle"_s);
    click(document + u"submit"_s);
    ASSERT_TRUE(waitFor([this] { return visible(kyc + u"view_verify_result"_s); }));
    EXPECT_FALSE(visible(kyc + u"view_document"_s));
    EXPECT_EQ(shown(kyc + u"view_verify_result/text_status"_s), text(u"text_Request_Under"_s));
    EXPECT_EQ(shown(kyc + u"view_verify_result/text_msg"_s), text(u"text_Review_24"_s));
    EXPECT_FALSE(visible(kyc + u"view_verify_result/btn_resubmit"_s));
    EXPECT_TRUE(visible(kyc + u"toggles/kyc/mark/review"_s)) << "the tab shows the review";
    EXPECT_FALSE(visible(kyc + u"toggles/address/mark/review"_s));
    EXPECT_TRUE(node(kyc + u"view_verify_result/status"_s).children()[0].isVisible());
    // The page separates the date with dashes and the record with slashes: 04-05-1990 would be
    // kept as 04/05/1990.
    EXPECT_EQ(WalletApi::userKycdocCache->dob,
        (shown(document + u"input_birth/Text"_s).replace(u'-', u'/')).toStdString());

    passReview();
    // The decision is made behind the open page, so the wallet is opened again before the status
    // is read.
    openWallet("kycdoc");
    kycTab(u"kyc"_s);
    EXPECT_EQ(
        shown(kyc + u"view_verify_result/text_status"_s), text(u"text_Verified_Successfully"_s));
    EXPECT_TRUE(node(kyc + u"view_verify_result/status"_s).children()[2].isVisible());
    EXPECT_TRUE(visible(kyc + u"toggles/kyc/mark/verified"_s));
    EXPECT_FALSE(visible(kyc + u"toggles/kyc/mark/review"_s));
}

TEST_F(KycTest, AddressProofIsPickedFromTheListsAndSent)
{
    openWallet("kycdoc");
    kycTab(u"address"_s);
    ASSERT_TRUE(visible(kyc + u"view_address"_s));
    click(address + u"submit"_s);
    EXPECT_EQ(shown(address + u"input_detail/error"_s), text(u"text_enter_details"_s));
    EXPECT_EQ(shown(address + u"input_number/error"_s), text(u"text_enter_number"_s));
    EXPECT_EQ(shown(address + u"input_proof/error"_s), text(u"text_select_type"_s));

    // Proof type and state are picked from the same list wheel, so each pick is closed with the
    // blocker before the other field opens its own list.
    click(address + u"input_proof"_s);
    pickEntry(listWheel, u"Aadhaar Card"_s);
    tapPickerBlocker();
    click(address + u"input_state"_s);
    pickEntry(listWheel, u"Delhi"_s);
    tapPickerBlocker();
    EXPECT_EQ(shown(address + u"input_proof/Text"_s), u"Aadhaar Card"_s);
    EXPECT_EQ(shown(address + u"input_proof/error"_s), QString()) << "the picked type answers it";
    EXPECT_EQ(shown(address + u"input_state/Text"_s), u"Delhi"_s);
    type(address + u"input_number"_s, u"1234 5678 9012"_s);
    type(address + u"input_detail"_s, u"12 MG Road, New Delhi 110001"_s);
    click(address + u"submit"_s);
    ASSERT_TRUE(waitFor([this] { return visible(kyc + u"view_address_result"_s); }));
    EXPECT_EQ(shown(kyc + u"view_address_result/text_status"_s), text(u"text_Request_Under"_s));

    passReview();
    // Reads the record from the server instead of the page, which was last checked before the
    // review.
    const auto record = runTask(WalletApi::getKycdoc());
    ASSERT_TRUE(record.value && record.value->data);
    EXPECT_EQ(record.value->data->address_status, 200);
    // Aadhaar Card is sent as type 1; the resend test relies on the same pair when it stores 1 and
    // expects that name.
    EXPECT_EQ(record.value->data->address_type, 1);
    EXPECT_EQ(record.value->data->state, "Delhi");
    EXPECT_EQ(record.value->data->address_id, "1234 5678 9012");
}

// A mismatched PAN and a rejected address proof each offer "Resubmit": it opens the form again
// with what was sent, and sending it puts the document back under review.
TEST_F(KycTest, ARefusedDocumentCanBeSentAgain)
{
    // These values make the review end in a refusal: this name gives a mismatch and the address
    // with Reject in it a rejection. Each document is stored first and then sent for verification.
    ASSERT_TRUE(
        runTask(WalletApi::updatePanInfo("Asha Mismatch", "ABCDE1234F", "04/05/1990")).value->succ);
    ASSERT_TRUE(runTask(WalletApi::verifyPanInfo()).value->succ);
    ASSERT_TRUE(
        runTask(WalletApi::updateAddressInfo(1, "1234 5678 9012", "12 Reject Road", "Delhi"))
            .value->succ);
    ASSERT_TRUE(runTask(WalletApi::verifyAddressInfo()).value->succ);
    passReview();
    openWallet("kycdoc");

    kycTab(u"kyc"_s);
    const QString result = kyc + u"view_verify_result/"_s;
    ASSERT_TRUE(visible(result));
    EXPECT_EQ(shown(result + u"text_status"_s), text(u"text_Address_Details_Mismatched"_s));
    ASSERT_TRUE(visible(result + u"btn_resubmit"_s));
    click(result + u"btn_resubmit"_s);
    ASSERT_TRUE(visible(document));
    EXPECT_FALSE(visible(result));
    EXPECT_EQ(shown(document + u"input_name"_s), u"Asha Mismatch"_s);
    EXPECT_EQ(shown(document + u"input_pan"_s), u"ABCDE1234F"_s);
    // A restored date keeps the slashes it was stored with, unlike one from the picker, which
    // shows dashes.
    EXPECT_EQ(shown(document + u"input_birth/Text"_s), u"04/05/1990"_s);
    type(document + u"input_name"_s, u"Asha Rao"_s);
    // The agreement does not come back with the form, so it is ticked again before sending.
    click(document + u"Toggle"_s);
    click(document + u"submit"_s);
    ASSERT_TRUE(waitFor([&] { return visible(result); }));
    EXPECT_EQ(shown(result + u"text_status"_s), text(u"text_Request_Under"_s));
    EXPECT_EQ(WalletApi::userKycdocCache->status, 101);

    // Sending the PAN again must not touch the address proof, which still shows its own refusal.
    kycTab(u"address"_s);
    const QString addressResult = kyc + u"view_address_result/"_s;
    ASSERT_TRUE(visible(addressResult));
    EXPECT_EQ(shown(addressResult + u"text_status"_s), text(u"text_Something_Wrong"_s));
    click(addressResult + u"btn_resubmit"_s);
    ASSERT_TRUE(visible(address));
    EXPECT_EQ(shown(address + u"input_detail"_s), u"12 Reject Road"_s);
    EXPECT_EQ(shown(address + u"input_number"_s), u"1234 5678 9012"_s);
    EXPECT_EQ(shown(address + u"input_proof/Text"_s), u"Aadhaar Card"_s);
    EXPECT_EQ(shown(address + u"input_state/Text"_s), u"Delhi"_s);
    type(address + u"input_detail"_s, u"12 MG Road"_s);
    click(address + u"submit"_s);
    ASSERT_TRUE(waitFor([&] { return visible(addressResult); }));
    EXPECT_EQ(shown(addressResult + u"text_status"_s), text(u"text_Request_Under"_s));

    passReview();
    EXPECT_EQ(runTask(WalletApi::getKycdoc()).value->data->status, 200);
    EXPECT_EQ(runTask(WalletApi::getKycdoc()).value->data->address_status, 200);
}

// A refused read keeps the record known from before, and the balance page's buttons still
// lead to the KYC page.
TEST_F(KycTest, RefusedKycReadKeepsTheLastRecord)
{
    // The record has to be read while the token is still good; once the token is replaced, the
    // read made by the scene is refused and only the cache can hold it.
    ASSERT_TRUE(runTask(WalletApi::getKycdoc()).value);
    ASSERT_TRUE(WalletApi::userKycdocCache);
    Constants::updateAccessToken("not-a-live-token");
    SceneData data;
    data.page = "balance";
    ResLoder::loadScene(u"wallet"_s, 0, data);
    const QString message = nextMessage();
    EXPECT_TRUE(message.startsWith(text(u"text_Failed_KYC"_s))) << message.toStdString();
    EXPECT_GT(message.size(), text(u"text_Failed_KYC"_s).size()) << "the server's reason follows";
    EXPECT_TRUE(WalletApi::userKycdocCache) << "the last known record stays";
    click(u"panel_root/panel_total/content/win/withdraw"_s);
    EXPECT_TRUE(visible(u"panel_root/panel_kyc"_s)) << "not verified: the KYC page opens";
    EXPECT_FALSE(visible(u"panel_root/panel_withdraw"_s));
}

// Without any record known, the KYC button still opens the page, both documents not sent.
TEST_F(KycTest, KycButtonWorksWithoutARecord)
{
    Constants::updateAccessToken("not-a-live-token");
    SceneData data;
    data.page = "balance";
    ResLoder::loadScene(u"wallet"_s, 0, data);
    // Takes the failed read's message first, so the cache is checked after the read has ended and
    // not while it is pending.
    nextMessage();
    ASSERT_FALSE(WalletApi::userKycdocCache);
    click(u"panel_root/panel_total/content/kyc"_s);
    EXPECT_TRUE(visible(u"panel_root/panel_kyc"_s));
    kycTab(u"kyc"_s);
    EXPECT_TRUE(visible(kyc + u"view_document"_s));
}

// On the desktop Enter presses the button beside the field being typed in.
TEST_F(KycTest, EnterSendsThePinThenVerifiesIt)
{
    openWallet("kycdoc");
    const engine::Node field = node(profile + u"MobileInputField"_s);
    type(profile + u"MobileInputField"_s, u"9812345678"_s);
    // The key goes to the focused item, so the field needs the focus for Enter to reach it.
    field.item()->forceActiveFocus();
    engine::testing::pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return visible(profile + u"btn_mobile_verify"_s); }));

    type(profile + u"MobileInputField"_s, QString::fromLatin1(pin));
    field.item()->forceActiveFocus();
    engine::testing::pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitFor([this] { return visible(profile + u"text_mobile"_s); }));
    EXPECT_EQ(WalletApi::userKycdocCache->mobile_no, "919812345678");
}
