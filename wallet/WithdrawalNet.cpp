/*
 * Works out in paise what a withdrawal leaves after commission and tax.
 */
#include "wallet/WithdrawalNet.h"

#include "registry/MoneyText.h"

std::int64_t netPaise(const IOrderModel& order)
{
    return MoneyText::toPaise(order.amount) - MoneyText::toPaise(order.commission)
        - MoneyText::toPaise(order.tax_amount);
}

std::int64_t netPaise(int rupees, double commissionRate, double taxRate)
{
    // 100 rupees at rates 0.05 and 0.1 leave 10000 - 500 - 1000 = 8500.
    return MoneyText::toPaise(rupees) - MoneyText::toPaise(rupees * commissionRate)
        - MoneyText::toPaise(rupees * taxRate);
}
