/*
 * Registers the wallet's REST routes and translates between requests and the services behind them.
 * Each handler reads and bounds its parameters, calls Payments, Ledger, the configuration or the
 * invoice page, and returns JSON. All routes need a player's access, and the account always comes
 * from r.uid(), never from a parameter.
 */
#include "sandbox/WalletHandler.h"

#include "sandbox/GameConfigStore.h"
#include "sandbox/InvoicePage.h"
#include "sandbox/Ledger.h"
#include "sandbox/Payments.h"
#include "sandbox/RestApi.h"

WalletHandler::WalletHandler(
    Payments& payments, Ledger& ledger, const GameConfigStore& config, InvoicePage& invoices)
    : _payments(payments)
    , _ledger(ledger)
    , _config(config)
    , _invoices(invoices)
{
}

// The callbacks capture `this`, so the handler and the services it refers to must outlive the
// routes.
void WalletHandler::install(RestApi& api)
{
    using Access = RestApi::Access;

    // The return type is spelled out because a lambda cannot deduce one from a braced list.
    api.get("order/recharge/web/link/get", Access::Player, [this](ApiRequest& r) -> nlohmann::json {
        const std::int64_t amount = r.queryInt("amount");
        // "mode" is always sent empty; the payment way is picked on the payment page.
        r.queryText("mode", "");
        const std::string id = _payments.createDeposit(r.uid(), amount);
        return { { "transactionId", id },
            { "link", r.origin().toStdString() + Ledger::paymentPath(id) } };
    });

    api.get("wallet/recharge/mode/list/get", Access::Player,
        [this](ApiRequest&) { return _config.rechargeModes(); });
    api.get("wallet/withdraw/mode/list/get", Access::Player,
        [this](ApiRequest&) { return _config.withdrawModes(); });

    api.get("order/recharge/status/refresh", Access::Player, [this](ApiRequest& r) {
        const std::string id = r.queryText("transactionId", std::nullopt, 64);
        return _ledger.toJson(_payments.order(r.uid(), id, Ledger::DepositOrder), r.origin());
    });
    api.get("order/withdraw/status/refresh", Access::Player, [this](ApiRequest& r) {
        const std::string id = r.queryText("transactionId", std::nullopt, 64);
        return _ledger.toJson(_payments.order(r.uid(), id, Ledger::WithdrawalOrder), r.origin());
    });

    api.post("wallet/withdraw/process", Access::Player, [this](ApiRequest& r) {
        Payments::WithdrawRequest w;
        w.amount = r.bodyInt("amount");
        w.mode = r.bodyText("mode", std::nullopt, 16);
        // The payout details default to empty since which of them matter depends on the mode; they
        // go on to Payments::withdraw as received.
        w.paytm = r.bodyText("paytm", "", 32);
        w.vpa = r.bodyText("vpa", "", 128);
        w.holderName = r.bodyText("holderName", "", 100);
        w.bankAccount = r.bodyText("bankAccount", "", 32);
        w.ifsc = r.bodyText("ifsc", "", 32);
        const std::string id = _payments.withdraw(r.uid(), w);
        r.setMessage("Your withdrawal request was received");
        return _ledger.toJson(id, r.origin());
    });

    api.get("transaction/list/get", Access::Player, [this](ApiRequest& r) {
        const std::int64_t filter = r.queryInt("filter", 0);
        // Settling comes first so that the list below reflects it.
        _payments.settleWithdrawals(r.uid());
        // Clamped while still 64 bits wide, then narrowed: 4294967297 becomes 5, whereas casting
        // first would turn it into 1.
        return _ledger.list(r.uid(), int(std::clamp<std::int64_t>(filter, -1, 5)), r.origin());
    });

    api.post("wallet/invoices", Access::Player, [this](ApiRequest& r) -> nlohmann::json {
        return r.origin().toStdString() + _invoices.create(r.uid());
    });
}
