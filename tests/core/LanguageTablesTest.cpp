/*
 * Checks that the English and Hindi tables built into the app match each other and cover the keys
 * the screens need. table() loads one of them, keysOf() reduces it to a set of keys while checking
 * the values, and the test compares the sets with each other and with the two lists. Failures name
 * the keys concerned, so a gap can be fixed from the test output alone. A new key belongs in both
 * tables as well as in one of the lists.
 */
#include <QFile>
#include <QSet>
#include <QString>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

// Every key the screens look up by name.
const char* const screenKeys[] = {
    "text_Add_more",
    "text_Address_Details_Mismatched",
    "text_Address_not_match_Proof",
    "text_Address_verified_successfully",
    "text_Amount",
    "text_Amount_Refunded",
    "text_B_of",
    "text_Bank_Account",
    "text_Bonus",
    "text_CLAIM",
    "text_COLLECTED",
    "text_Commission",
    "text_Congratulations_tournament",
    "text_Date",
    "text_Deposit_Amount",
    "text_Deposit_Cash_Balance",
    "text_Deposit_Complete",
    "text_Deposit_Failed",
    "text_Deposited_Balance",
    "text_Eachtop_up1",
    "text_Email_successfully",
    "text_Failed",
    "text_Failed_KYC",
    "text_Failed_connect",
    "text_Failed_image",
    "text_Failed_lobby",
    "text_Failed_name",
    "text_Failed_profile",
    "text_Fetch_Failed",
    "text_From",
    "text_Out",
    "text_Paytm_Processing",
    "text_Paytm_Wallet",
    "text_Processing",
    "text_Reason",
    "text_Request_Under",
    "text_Review_24",
    "text_Send_OTP",
    "text_Something_Wrong",
    "text_TOMORROW",
    "text_To",
    "text_To1",
    "text_Transaction_Failed",
    "text_Transaction_Pending",
    "text_Transaction_Successful",
    "text_Transaction_id",
    "text_Transfer_Complete",
    "text_Transfer_Failed",
    "text_Verified_Successfully",
    "text_Version",
    "text_Wait_a_moment",
    "text_Waiting_for",
    "text_Waiting_join",
    "text_Winnings_Balance",
    "text_Winnings_Cash_Balance",
    "text_Withdrawal_Amount",
    "text_Withdrawal_To",
    "text_activity_moment",
    "text_agreement",
    "text_cancelled_payment",
    "text_commit_confirm",
    "text_connect",
    "text_day",
    "text_days",
    "text_deal",
    "text_deals",
    "text_deposit_hint",
    "text_drop_confirm",
    "text_drop_up",
    "text_dropped",
    "text_email_not_verified",
    "text_email_verified",
    "text_empty",
    "text_enter_10",
    "text_enter_PAN",
    "text_enter_birth",
    "text_enter_details",
    "text_enter_email",
    "text_enter_full",
    "text_enter_mobile",
    "text_enter_number",
    "text_entry_fee",
    "text_entry_score",
    "text_expires_in",
    "text_failed_recharge",
    "text_fetching_table",
    "text_free",
    "text_game_cd_begin",
    "text_game_cd_end",
    "text_game_id",
    "text_get",
    "text_get1",
    "text_get_daily",
    "text_get_daily_failed",
    "text_illegal_state_confirm",
    "text_invalid_finish",
    "text_kick_3",
    "text_kyc_input_dob",
    "text_kyc_input_name",
    "text_kyc_input_pan",
    "text_leave_lose",
    "text_leave_recharge",
    "text_leave_table",
    "text_level_0",
    "text_level_1",
    "text_level_2",
    "text_level_3",
    "text_level_4",
    "text_level_5",
    "text_level_6",
    "text_level_7",
    "text_level_8",
    "text_level_9",
    "text_logout_confirm",
    "text_lost",
    "text_lost_connection",
    "text_mobile_not_verified",
    "text_mobile_verified",
    "text_modify_information",
    "text_otp_sent",
    "text_out_withdrawals",
    "text_password_change",
    "text_password_not_input",
    "text_pin_not_input",
    "text_players2",
    "text_players6",
    "text_point_value",
    "text_points",
    "text_pool",
    "text_recharge_input",
    "text_recharge_value_err",
    "text_reset_password_failed",
    "text_result_total_score_2",
    "text_round_continue",
    "text_score",
    "text_select_type",
    "text_switch_off",
    "text_switch_on",
    "text_tournament_running",
    "text_transaction_filter_0",
    "text_transaction_filter_1",
    "text_transaction_filter_2",
    "text_transaction_filter_3",
    "text_transaction_filter_4",
    "text_transaction_reason_101",
    "text_transaction_reason_102",
    "text_transaction_reason_103",
    "text_transaction_reason_201",
    "text_transaction_reason_202",
    "text_transaction_reason_203",
    "text_transaction_reason_204",
    "text_transaction_reason_301",
    "text_transaction_reason_302",
    "text_user_declare",
    "text_wait_Deal",
    "text_wait_Pool",
    "text_wait_declare",
    "text_wait_turn",
    "text_waitting",
    "text_warm_leave_table",
    "text_warm_network",
    "text_will_lose",
    "text_will_start",
    "text_winnings_hint",
    "text_withdraw_input",
    "text_withdraw_value_out",
    "text_won_toss",
    "text_wrong_Proof",
    "text_wrong_email_addr",
    "text_wrong_mobile_no",
};

// Keys the screens build ("text_day" + n) or name outside the list above.
const char* const builtKeys[] = { "text_day1", "text_day2", "text_day3", "text_day4", "text_day5",
    "text_day6", "text_day7", "text_Process_Complete" };

// Does not fail by itself: it returns null when the resource cannot be opened and a discarded
// value when the text is not valid JSON. Neither is an object, so the caller's is_object() check
// catches both.
nlohmann::json table(const char* lang)
{
    // The ":/" prefix means Qt's compiled-in resources, not the disk, so the tables must be part
    // of the test program. For "en" the path is :/assets/i18n/en.json.
    QFile file(QStringLiteral(":/assets/i18n/%1.json").arg(QLatin1String(lang)));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    // Kept in a variable because the parser takes two iterators, which must point into the same
    // living array.
    const QByteArray bytes = file.readAll();
    // The nullptr stands for no parser callback, and false turns exceptions off, so a syntax error
    // gives a discarded value instead of ending the test with a throw.
    return nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

// Expects an object, which the test asserts beforehand. A bad value is reported without stopping
// the loop, so one run lists them all, and its key is still collected so that it does not also
// count as missing.
QSet<QString> keysOf(const nlohmann::json& json)
{
    QSet<QString> keys;
    for (const auto& [key, value] : json.items()) {
        // The type is tested first because get<std::string>() throws on anything but a string; a
        // value of 5 fails here without reaching it.
        EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty()) << key;
        keys.insert(QString::fromStdString(key));
    }
    return keys;
}

TEST(LanguageTablesTest, BothTablesHoldTheSameKeysAndEveryScreenKey)
{
    const nlohmann::json en = table("en");
    const nlohmann::json hindi = table("hindi");
    // These two must be fatal, since the comparisons below mean nothing without both tables.
    ASSERT_TRUE(en.is_object());
    ASSERT_TRUE(hindi.is_object());
    const QSet<QString> enKeys = keysOf(en);
    const QSet<QString> hindiKeys = keysOf(hindi);
    // subtract() changes the set it is called on, hence the copy. One direction is not enough:
    // with English {a, b} and Hindi {a}, this line finds b, while the next one finds nothing.
    EXPECT_EQ(QStringList(QSet(enKeys).subtract(hindiKeys).values()), QStringList());
    EXPECT_EQ(QStringList(QSet(hindiKeys).subtract(enKeys).values()), QStringList());
    // Guards against an entry being lost from the list unnoticed. The number counts entries and
    // has to change whenever a key is added or removed.
    EXPECT_EQ(std::size(screenKeys), 170u);
    // Looking in the English set is enough, because a key missing only from Hindi already fails
    // the comparison above.
    for (const char* key : screenKeys)
        EXPECT_TRUE(enKeys.contains(QLatin1String(key))) << key;
    // Kept in a separate list, so these keys do not count towards the 170.
    for (const char* key : builtKeys)
        EXPECT_TRUE(enKeys.contains(QLatin1String(key))) << key;
}

} // namespace
