#pragma once

#include "api/WalletModels.h"
#include "engine/Node.h"

#include <QString>

// One row of the transaction list: type, amount (or the order's state), date, the balance it
// moved and the id, on a background that alternates with the row's index.
class TransactionItemView {
public:
    explicit TransactionItemView(engine::Node node);

    void bindViewData(const ITransactionModel& data, int index);

    // The entry's kind: its reason's label; games (reasons below 200) add won or lost.
    static QString kindText(const ITransactionModel& data);
    // deposit + winnings: the paise the entry moved.
    static std::int64_t amountOf(const ITransactionModel& data);

    engine::Node node;
    ITransactionModel itemData;
    engine::Node typeText;
    engine::Node amountText;
    engine::Node dateText;
    engine::Node destinationText;
    engine::Node transactionIdText;
};
