/*
 * Sends signed-in requests to the sandbox's document endpoints and checks how PAN and address
 * details move through their states: 0 before a review, 101 during it, then 200, 201 or 202 once
 * the delay has passed. An update only stores details and a separate verify request starts the
 * review, so the tests call them in that order. The fixture signs up one player, whose token the
 * helpers send, and stops the clock so that advance() alone brings the outcome nearer. The later
 * tests cover refused details and the mobile number and email address kept in the same record.
 */
#include "tests/sandbox/SandboxTestBase.h"

namespace {

const std::string kMobile = "919876543210";

class KycTest : public SandboxTestBase {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines below already use the sandbox.
        SandboxTestBase::SetUp();
        // The review ends on a whole second: the real one must not tick over meanwhile.
        _sandbox->clock().freeze();
        _token = signUp(kMobile);
    }
    // Fetches the record anew on each call, so the statuses in it are those of the clock's present
    // time.
    Json record() { return get("user/doc/kyc/get", _token)["data"]; }
    // Returns the whole reply rather than its data, so that callers can check a refusal's status
    // too. The default name is one that passes the review.
    Json updatePan(
        const std::string& pan, const std::string& dob, const std::string& name = "Asha Rao")
    {
        return post("user/doc/kyc/pan/update", _token,
            { { "panNumber", pan }, { "fullName", name }, { "dob", dob }, { "panImg", "" } });
    }
    Json updateAddress(const std::string& detail = "4 Hill Road")
    {
        return post("user/doc/kyc/address/update", _token,
            { { "addressType", 0 }, { "addressId", "P1234567" }, { "addressDetail", detail },
                { "addressImg", "" }, { "state", "Delhi" } });
    }

    std::string _token;
};

TEST_F(KycTest, DocumentsGoFromReviewToVerifiedAfterTheDelay)
{
    const Json fresh = record();
    EXPECT_EQ(fresh["status"], 0);
    EXPECT_EQ(fresh["address_status"], 0);
    // -1 stands for no address type yet; 0 could not, because it is a type that updateAddress()
    // really sends.
    EXPECT_EQ(fresh["address_type"], -1);

    // Sent with lower-case letters on purpose: the number is accepted and comes back in upper
    // case.
    const Json pan = updatePan("abcde1234f", "15/08/1995");
    ASSERT_TRUE(pan["succ"]) << pan.dump();
    EXPECT_EQ(pan["data"]["pan_number"], "ABCDE1234F");
    // Storing the details leaves the status at 0; only the verify request below turns it into 101.
    EXPECT_EQ(pan["data"]["status"], 0);
    EXPECT_EQ(get("user/doc/kyc/pan/verify", _token)["data"]["status"], 101);
    ASSERT_TRUE(updateAddress()["succ"]);
    EXPECT_EQ(get("user/doc/kyc/address/verify", _token)["data"]["address_status"], 101);

    // Nothing can be changed while under review.
    EXPECT_EQ(updatePan("ABCDE1234F", "15/08/1995")["status"], 409);
    EXPECT_EQ(updateAddress()["status"], 409);

    // Tests both sides of the boundary: one second short of the delay the PAN is still at 101, and
    // the last second completes both reviews, since both began at the same frozen time.
    _sandbox->clock().advance(settings().kycDelay - 1);
    EXPECT_EQ(record()["status"], 101);
    _sandbox->clock().advance(1);
    const Json done = record();
    EXPECT_EQ(done["status"], 200);
    EXPECT_EQ(done["address_status"], 200);
    EXPECT_EQ(done["state"], "Delhi");
    EXPECT_EQ(get("game/lobby/info/get", _token)["data"]["kycdoc"]["status"], 200);
    // A verified PAN is as locked as one under review, even when the same details are sent again.
    EXPECT_EQ(updatePan("ABCDE1234F", "15/08/1995")["status"], 409);
}

// One text serves as both the PAN's full name and the address detail, so a single outcome is
// expected of both documents.
struct ReviewCase {
    const char* details;
    int outcome;
};

// GoogleTest finds this by argument-dependent lookup and shows the text for a failing case instead
// of the struct's raw bytes.
void PrintTo(const ReviewCase& c, std::ostream* out)
{
    *out << c.details;
}

class KycReviewTest : public KycTest, public ::testing::WithParamInterface<ReviewCase> { };

// The review's outcome follows the details: "mismatch" comes back as not matching, "reject" as
// rejected; either may be sent again and goes back to review, where other details pass.
TEST_P(KycReviewTest, ReviewFollowsTheDetailsAndARefusedDocumentMayBeSentAgain)
{
    const ReviewCase& c = GetParam();
    ASSERT_TRUE(updatePan("ABCDE1234F", "15/08/1995", c.details)["succ"]);
    ASSERT_TRUE(get("user/doc/kyc/pan/verify", _token)["succ"]);
    ASSERT_TRUE(updateAddress(c.details)["succ"]);
    ASSERT_TRUE(get("user/doc/kyc/address/verify", _token)["succ"]);
    _sandbox->clock().advance(settings().kycDelay);
    EXPECT_EQ(record()["status"], c.outcome);
    EXPECT_EQ(record()["address_status"], c.outcome);
    // A passing case ends here, since verified documents refuse new details with 409. The other
    // two outcomes go on to the second round.
    if (c.outcome == 200) {
        EXPECT_EQ(updatePan("ABCDE1234F", "15/08/1995")["status"], 409) << "verified stays";
        EXPECT_EQ(updateAddress()["status"], 409);
        return;
    }
    ASSERT_TRUE(updatePan("ABCDE1234F", "15/08/1995", "Asha Rao")["succ"]);
    EXPECT_EQ(get("user/doc/kyc/pan/verify", _token)["data"]["status"], 101);
    ASSERT_TRUE(updateAddress("4 Hill Road")["succ"]);
    EXPECT_EQ(get("user/doc/kyc/address/verify", _token)["data"]["address_status"], 101);
    // The second review takes the full delay again; the time spent on the first does not count
    // towards it.
    _sandbox->clock().advance(settings().kycDelay);
    EXPECT_EQ(record()["status"], 200);
    EXPECT_EQ(record()["address_status"], 200);
}

// The samples put the word in the middle of a name and in capitals, so the match must look inside
// the text and ignore case. The tests are named after their outcome, so each outcome may appear
// only once here: GoogleTest does not accept duplicate names.
INSTANTIATE_TEST_SUITE_P(Details, KycReviewTest,
    ::testing::Values(ReviewCase { "Asha Rao", 200 }, ReviewCase { "Asha Mismatch Rao", 201 },
        ReviewCase { "REJECT me", 202 }),
    [](const auto& info) { return std::to_string(info.param.outcome); });

TEST_F(KycTest, VerifyWithoutDetailsIsRefused)
{
    EXPECT_FALSE(get("user/doc/kyc/pan/verify", _token)["succ"]);
    EXPECT_FALSE(get("user/doc/kyc/address/verify", _token)["succ"]);
    EXPECT_EQ(record()["status"], 0);
}

TEST_F(KycTest, PanDetailsAreChecked)
{
    // In order: four letters and five digits instead of five and four, a missing last letter, a
    // day February does not have, a date in year-first order, and a well-formed date of birth in
    // 2020.
    for (const auto& [pan, dob] :
        std::vector<std::pair<std::string, std::string>> { { "ABCD12345F", "15/08/1995" },
            { "ABCDE1234", "15/08/1995" }, { "ABCDE1234F", "31/02/1995" },
            { "ABCDE1234F", "1995-08-15" }, { "ABCDE1234F", "01/01/2020" } }) {
        const Json reply = updatePan(pan, dob);
        EXPECT_FALSE(reply["succ"]) << pan << " " << dob;
        EXPECT_EQ(reply["status"], 400);
    }
    // None of the refused updates left a number behind in the record.
    EXPECT_EQ(record()["pan_number"], "");
}

TEST_F(KycTest, MobileNumberIsVerifiedByPin)
{
    const Json sent
        = get("user/doc/kyc/mobile/pin/send", _token, { { "mobileNo", "919811111111" } });
    ASSERT_TRUE(sent["succ"]) << sent.dump();
    const std::string pinId = sent["data"]["pinId"];

    // A wrong code does not use up the PIN: the same pinId succeeds further down.
    EXPECT_FALSE(
        get("user/doc/kyc/get", _token, { { "pinId", pinId }, { "pinCode", "111111" } })["succ"]);
    // The PIN belongs to this player only.
    _sandbox->clock().advance(60);
    const std::string other = signUp("919822222222");
    EXPECT_FALSE(
        get("user/doc/kyc/get", other, { { "pinId", pinId }, { "pinCode", Pin } })["succ"]);
    EXPECT_EQ(record()["mobile_no"], "");

    // The endpoint is the one record() reads; with a pinId and a pinCode it also confirms the
    // number the PIN was sent to.
    const Json verified
        = get("user/doc/kyc/get", _token, { { "pinId", pinId }, { "pinCode", Pin } });
    ASSERT_TRUE(verified["succ"]) << verified.dump();
    EXPECT_EQ(verified["data"]["mobileNo"], "919811111111");
    EXPECT_EQ(record()["mobile_no"], "919811111111");
}

TEST_F(KycTest, EmailIsBound)
{
    EXPECT_FALSE(get("user/doc/kyc/email/bind", _token, { { "email", "not an address" } })["succ"]);
    ASSERT_TRUE(
        get("user/doc/kyc/email/bind", _token, { { "email", "asha.rao@example.in" } })["succ"]);
    EXPECT_EQ(record()["email_addr"], "asha.rao@example.in");
    // The address shows up in the player's profile as well as in the document record.
    EXPECT_EQ(profile(_token)["email"], "asha.rao@example.in");
}

} // namespace
