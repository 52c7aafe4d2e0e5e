/*
 * Creates a deposit order for the signed-in caller, completes it at once and answers with that
 * order as the ledger gives it.
 */
#include "sandbox/GrantHandler.h"

#include "sandbox/Ledger.h"
#include "sandbox/Payments.h"
#include "sandbox/RestApi.h"

GrantHandler::GrantHandler(Payments& payments, Ledger& ledger)
    : _payments(payments)
    , _ledger(ledger)
{
}

void GrantHandler::install(RestApi& api)
{
    // The handler keeps `this`, so this object must outlive its use.
    api.post("sandbox/grant", RestApi::Access::Player, [this](ApiRequest& r) {
        const std::string id = _payments.createDeposit(r.uid(), r.bodyInt("amount"));
        _payments.completeDeposit(id, true);
        r.setMessage("Payment received");
        return _ledger.toJson(id, r.origin());
    });
}
