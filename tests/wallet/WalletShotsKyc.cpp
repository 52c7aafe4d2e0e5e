// The KYC page: a new player's way through the mobile number, the e-mail address, the PAN form
// with its date picker and the address form with its list picker, each with its errors; then
// each document verified, mismatched and rejected.
#include "tests/wallet/KycPaths.h"
#include "tests/wallet/WalletShots.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

using namespace kyc_paths;

using KycShots = WalletShots;

} // namespace

// Walks one player through the tabs in a single scene, since each step builds on the state left by
// the one before. Every form is first submitted with wrong or missing input for the error picture,
// then filled in properly.
TEST_F(KycShots, NewPlayerVerifiesEverything)
{
    if (!allPictures())
        GTEST_SKIP();
    openWallet("kycdoc");
    save(u"kyc-mobile"_s);
    type(profile + u"MobileInputField"_s, u"98123"_s);
    click(profile + u"btn_mobile_otp"_s);
    save(u"kyc-mobile-error"_s);
    type(profile + u"MobileInputField"_s, u"9812345678"_s);
    click(profile + u"btn_mobile_otp"_s);
    ASSERT_TRUE(waitFor([this] { return visible(profile + u"btn_mobile_verify"_s); }));
    save(u"kyc-pin-sent"_s);
    // Waits until the toast is gone, so that it does not appear in later pictures.
    ASSERT_TRUE(waitFor([this] { return toasts().isEmpty(); }));
    // The field that took the number now takes the PIN, which is the one SetUp gave the backend.
    type(profile + u"MobileInputField"_s, QString::fromLatin1(pin));
    click(profile + u"btn_mobile_verify"_s);
    ASSERT_TRUE(waitFor([this] { return visible(profile + u"text_mobile"_s); }));
    type(profile + u"emilInputField"_s, u"Asha@mail.example"_s);
    click(profile + u"btn_emil_otp"_s);
    save(u"kyc-email-error"_s);
    type(profile + u"emilInputField"_s, u"asha.rao@mail.example"_s);
    click(profile + u"btn_emil_otp"_s);
    ASSERT_TRUE(waitFor([this] { return visible(profile + u"text_emil"_s); }));
    save(u"kyc-profile"_s);
    ASSERT_TRUE(waitFor([this] { return toasts().isEmpty(); }));

    kycTab(u"kyc"_s);
    click(document + u"submit"_s);
    // saveMessage confirms the boxes after its picture, so the next save shows the form beneath
    // them.
    saveMessage(u"kyc-pan-errors"_s);
    save(u"kyc-pan-missing"_s);
    type(document + u"input_name"_s, u"Asha Rao"_s);
    type(document + u"input_pan"_s, u"abcde1234f"_s);
    click(document + u"input_birth"_s);
    // Counted back from today, so the chosen age stays about thirty whenever this runs: in 2030 it
    // picks 2000. The year in the picture changes accordingly.
    pickEntry(yearWheel, QString::number(QDate::currentDate().year() - 30));
    save(u"kyc-pan-date"_s);
    tapPickerBlocker();
    click(document + u"Toggle"_s);
    save(u"kyc-pan-form"_s);
    click(document + u"submit"_s);
    ASSERT_TRUE(waitFor([this] { return visible(kyc + u"view_verify_result"_s); }));
    save(u"kyc-pan-review"_s);

    kycTab(u"address"_s);
    click(address + u"submit"_s);
    save(u"kyc-address-errors"_s);
    click(address + u"input_proof"_s);
    // pickEntry compares displayed texts, so the Hindi run has to look for the translated entry.
    pickEntry(listWheel, hindi ? u"आधार कार्ड"_s : u"Aadhaar Card"_s);
    save(u"kyc-address-proof-list"_s);
    tapPickerBlocker();
    click(address + u"input_state"_s);
    pickEntry(listWheel, hindi ? u"दिल्ली"_s : u"Delhi"_s);
    tapPickerBlocker();
    type(address + u"input_number"_s, u"1234 5678 9012"_s);
    type(address + u"input_detail"_s, u"12 MG Road, Connaught Place, New Delhi 110001"_s);
    save(u"kyc-address-form"_s);
    click(address + u"submit"_s);
    // The result view replaces waiting for a fixed time: the picture is taken once the submission
    // has been answered.
    ASSERT_TRUE(waitFor([this] { return visible(kyc + u"view_address_result"_s); }));
    save(u"kyc-address-review"_s);
}

TEST_F(KycShots, DocumentStates)
{
    if (!allPictures())
        GTEST_SKIP();
    // Creates the KYC record first, because setKycStates only updates an existing row.
    completeKyc();
    struct State {
        const char* name;
        int code;
    };
    // The name goes into the file names and the code into both status columns: mismatch stores 201
    // twice and saves kyc-pan-mismatch and kyc-address-mismatch.
    for (const State& state :
        { State { "verified", 200 }, State { "mismatch", 201 }, State { "rejected", 300 } }) {
        setKycStates(state.code, state.code);
        // Reopening in each round drops the cached record, so the scene fetches the states just
        // written.
        openWallet("kycdoc");
        kycTab(u"kyc"_s);
        save(u"kyc-pan-"_s + QString::fromLatin1(state.name));
        kycTab(u"address"_s);
        save(u"kyc-address-"_s + QString::fromLatin1(state.name));
    }
}
