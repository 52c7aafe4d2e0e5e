/*
 * Checks how JSON replies become records, using real API operations against canned bodies. The
 * table covers the rules for single values through getProfile: wrong types, range, nulls, and
 * missing or extra members. The tests after it cover nested records, lists, defaults and a plain
 * text payload. Failures are matched on part of the message, which for a wrong member type
 * includes the member's path.
 */
#include "tests/api/ApiFixture.h"

#include <functional>

using ::testing::HasSubstr;

// One reply body decoded by a real operation: either the operation fails with an error naming
// the fault, or it succeeds and `check` looks at what was decoded.
struct DecodeCase {
    // Used as the test name as well, so it must be unique and free of spaces.
    const char* name;
    QByteArray body;
    const char* error; // part of the error message, or nullptr when decoding succeeds
    // Called only when error is nullptr, so rows that expect a failure leave it null.
    std::function<void(const CommonResult<IUserModel>&)> check;

    friend void PrintTo(const DecodeCase& row, std::ostream* os) { *os << row.name; }
};

namespace {

// Null is not treated alike everywhere: it is an error for an integer, an empty string for a text
// and no record for the payload. The out-of-range uid 4294967296 is 2 to the power 32, one more
// than even an unsigned 32-bit integer holds.
const DecodeCase decodeCases[] = {
    { "NotJson", "<html>502</html>", "parse error", nullptr },
    { "TruncatedJson", R"({"succ":true,"data":{"uid":)", "parse error", nullptr },
    { "NotAnObject", R"([1,2])", "expected an object, got array", nullptr },
    { "TextForInteger", R"({"succ":true,"data":{"uid":"7"}})", "data.uid: expected an integer",
        nullptr },
    { "FractionForInteger", R"({"succ":true,"data":{"withdraw_limit":2.5}})",
        "data.withdraw_limit: expected an integer", nullptr },
    { "FlagForInteger", R"({"succ":true,"data":{"level":true}})", "data.level", nullptr },
    { "IntegerOutOfRange", R"({"succ":true,"data":{"uid":4294967296}})", "out of range", nullptr },
    { "NumberForText", R"({"succ":true,"data":{"name":5}})", "data.name: expected a text",
        nullptr },
    { "NumberForFlag", R"({"succ":1})", "succ: expected a flag", nullptr },
    { "NullForInteger", R"({"succ":true,"data":{"uid":null}})", "data.uid", nullptr },
    { "TextForPayloadRecord", R"({"succ":true,"data":"x"})", "data: expected an object", nullptr },
    { "NullForText", R"({"succ":true,"data":{"name":null,"tags":null}})", nullptr,
        [](const CommonResult<IUserModel>& result) {
            // The record must exist before its fields are read; ASSERT leaves the check here if it
            // does not.
            ASSERT_TRUE(result.data);
            EXPECT_EQ(result.data->name, "");
            EXPECT_EQ(result.data->tags, "");
        } },
    { "MissingMembersKeepDefaults", R"({"data":{}})", nullptr,
        [](const CommonResult<IUserModel>& result) {
            // The body holds only an empty data object, so succ is false by default: a reply must
            // say outright that it succeeded.
            EXPECT_FALSE(result.succ);
            EXPECT_EQ(result.code, 0);
            EXPECT_EQ(result.msg, "");
            ASSERT_TRUE(result.data);
            EXPECT_EQ(result.data->uid, 0);
            EXPECT_EQ(result.data->winnings, 0.0F);
            EXPECT_EQ(result.data->mobile_no, "");
        } },
    { "ExtraMembersSkipped",
        R"({"succ":true,"extra":[1,{"a":null}],"data":{"uid":7,"unknown":{"deep":[true]},"name":"Ravi"}})",
        nullptr,
        [](const CommonResult<IUserModel>& result) {
            // The unknown members hold nested arrays and objects, and one stands between uid and
            // name. Reading name correctly shows that they are skipped whole.
            ASSERT_TRUE(result.data);
            EXPECT_EQ(result.data->uid, 7);
            EXPECT_EQ(result.data->name, "Ravi");
        } },
    { "NullPayload", R"({"succ":false,"data":null,"msg":"refused"})", nullptr,
        [](const CommonResult<IUserModel>& result) {
            // The message must survive a null payload, as it carries the reason for the refusal.
            EXPECT_FALSE(result.data);
            EXPECT_EQ(result.msg, "refused");
        } },
    { "NumbersIntoDeclaredTypes",
        R"({"succ":true,"code":3.0,"data":{"deposit":1050,"winnings":12.75,"created_at":1700000000}})",
        nullptr,
        [](const CommonResult<IUserModel>& result) {
            // 3.0 is accepted for an integer because it has no fractional part, whereas the 2.5 in
            // FractionForInteger is refused.
            EXPECT_EQ(result.code, 3);
            ASSERT_TRUE(result.data);
            EXPECT_EQ(result.data->deposit, 1050);
            // Unlike withdraw_limit, this field accepts a fraction and rounds it: 12.75 becomes
            // 13.
            EXPECT_EQ(result.data->winnings, 13) << "a fraction of a paisa rounds";
            EXPECT_EQ(result.data->created_at, 1700000000);
        } },
};

} // namespace

class ApiDecodeTest : public ApiFixture, public ::testing::WithParamInterface<DecodeCase> { };

// Each row goes through getProfile, so the envelope and the payload are decoded together as in
// normal use.
TEST_P(ApiDecodeTest, DecodesTheEnvelopeWithTheSharedRules)
{
    answerWith(GetParam().body);
    const auto outcome = runTask(UserApi::getProfile());
    // A task that never finished would have neither a value nor an error to look at.
    ASSERT_TRUE(outcome.finished);
    if (GetParam().error) {
        ASSERT_TRUE(outcome.error);
        EXPECT_THAT(*outcome.error, HasSubstr(GetParam().error));
    } else {
        // The message is streamed only if the assertion fails, which is when there is an error to
        // read.
        ASSERT_FALSE(outcome.error) << *outcome.error;
        GetParam().check(*outcome.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, ApiDecodeTest, ::testing::ValuesIn(decodeCases),
    [](const auto& info) { return info.param.name; });

// The second activity has null for both its record and its list, next to a first one that has both
// filled.
TEST_F(ApiFixture, NestedRecordsAndListsDecode)
{
    answerWith(R"({"succ":true,"data":{"battleNode":"http://h:1","showRechargePrompt":true,
        "profile":{"uid":9},"kycdoc":null,
        "activityList":[{"id":1002,"done":false,"data":[{"day":1,"coin":500}],
                         "record":{"count":2,"ts":1700000000}},
                        {"id":7,"record":null,"data":null}]}})");
    const auto outcome = runTask(GameApi::getLobbyInfo());
    // Both levels are checked, since the next line dereferences the value and its data.
    ASSERT_TRUE(outcome.value && outcome.value->data);
    const LobbyInfo& info = *outcome.value->data;
    EXPECT_EQ(info.battleNode, "http://h:1");
    EXPECT_TRUE(info.showRechargePrompt);
    ASSERT_TRUE(info.profile);
    EXPECT_EQ(info.profile->uid, 9);
    EXPECT_FALSE(info.kycdoc);
    ASSERT_EQ(info.activityList.size(), 2U);
    EXPECT_EQ(info.activityList[0].data.at(0).coin, 500);
    ASSERT_TRUE(info.activityList[0].record);
    EXPECT_EQ(info.activityList[0].record->count, 2);
    // A null record decodes to none and a null list to an empty one; neither is an error.
    EXPECT_FALSE(info.activityList[1].record);
    EXPECT_TRUE(info.activityList[1].data.empty());
}

// The first element is valid and the second has a text for messageType. The path counts from zero,
// so the error names data[1].
TEST_F(ApiFixture, ErrorNamesTheListElement)
{
    answerWith(R"({"succ":true,"data":[{"id":"a","messageType":1},{"id":"b","messageType":"x"}]})");
    const auto outcome = runTask(UserApi::getMessage());
    ASSERT_TRUE(outcome.error);
    EXPECT_THAT(*outcome.error, HasSubstr("data[1].messageType"));
}

// Covers two replies in turn; the second answerWith replaces the first before the next request.
TEST_F(ApiFixture, KycDefaultsAndTransactionOrder)
{
    answerWith(R"({"succ":true,"data":{"status":101}})");
    auto kyc = runTask(WalletApi::getKycdoc());
    ASSERT_TRUE(kyc.value && kyc.value->data);
    EXPECT_EQ(kyc.value->data->status, 101);
    // The reply leaves this member out, and its default is -1, not the 0 that uid falls back to.
    EXPECT_EQ(kyc.value->data->address_type, -1);

    answerWith(R"({"succ":true,"data":[{"transaction_id":"T1","created_at":4102444800,
        "source_id":{"any":"thing"},"order":{"type":2,"status":3,"amount":99.5,"pay_account":"x@upi"}},
        {"transaction_id":"T2","order":null}]})");
    auto list = runTask(WalletApi::getTransactionList(0));
    ASSERT_TRUE(list.value && list.value->data);
    const auto& entries = *list.value->data;
    ASSERT_EQ(entries.size(), 2U);
    // The value is above 2147483647, the largest signed 32-bit integer, so a narrower field would
    // not hold it.
    EXPECT_EQ(entries[0].created_at, 4102444800LL); // beyond 32 bits
    // source_id keeps whatever JSON it was given, so its members are looked up by name.
    EXPECT_EQ(entries[0].source_id["any"], "thing");
    ASSERT_TRUE(entries[0].order);
    EXPECT_EQ(entries[0].order->status, 3);
    EXPECT_EQ(entries[0].order->amount, 99.5);
    EXPECT_EQ(entries[0].order->pay_account, "x@upi");
    // T2 sends null for its order and leaves out created_at and source_id, yet the list still
    // decodes.
    EXPECT_FALSE(entries[1].order);
}

// The invoice payload is a bare text, not a record, so an object in its place must end in an error
// even though succ is true.
TEST_F(ApiFixture, InvoiceFailsOnAnUndecodableReply)
{
    answerWith(R"({"succ":true,"data":{"url":"x"}})");
    const auto outcome = runTask(WalletApi::invoice());
    ASSERT_TRUE(outcome.error);
    EXPECT_THAT(*outcome.error, HasSubstr("data: expected a text"));

    answerWith(R"({"succ":true,"data":"http://h/invoice.pdf"})");
    EXPECT_EQ(runTask(WalletApi::invoice()).value->data, "http://h/invoice.pdf");
}
