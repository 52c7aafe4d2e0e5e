#include "api/WalletModels.h"

#include "net/JsonReader.h"

RUMMY_JSON_FIELDS(IOrderModel, type, status, status_msg, amount, tax_amount, commission, mobile_no,
    email_addr, pay_account, created_at)

RUMMY_JSON_FIELDS(ITransactionModel, transaction_id, reason, deposit, winnings, bonus, source_id,
    created_at, order, link)

RUMMY_JSON_FIELDS(RechargeLink, transactionId, link)
RUMMY_JSON_FIELDS(VerifyMobileNo, mobileNo)
RUMMY_JSON_FIELDS(SendMobilePin, pinId)
