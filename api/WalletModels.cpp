/*
 * Decodes orders, ledger entries and the small wallet replies. An order's rupee amounts are
 * doubles and are read like its other fields, while a ledger entry's balance changes are whole
 * paise and need readPaise.
 */
#include "api/WalletModels.h"

#include "api/PaiseReader.h"
#include "net/JsonReader.h"

RUMMY_JSON_FIELDS(IOrderModel, type, status, status_msg, amount, tax_amount, commission, mobile_no,
    email_addr, pay_account, created_at)

void readJson(const nlohmann::json& rummy_json_in, ITransactionModel& rummy_json_out)
{
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(
        RUMMY_JSON_MEMBER, transaction_id, reason, source_id, created_at, order, link))
    readPaise(rummy_json_in, "deposit", rummy_json_out.deposit);
    // Each paise member needs its own call; it is not in the list above.
    readPaise(rummy_json_in, "winnings", rummy_json_out.winnings);
    readPaise(rummy_json_in, "bonus", rummy_json_out.bonus);
}

RUMMY_JSON_FIELDS(RechargeLink, transactionId, link)
RUMMY_JSON_FIELDS(VerifyMobileNo, mobileNo)
RUMMY_JSON_FIELDS(SendMobilePin, pinId)
