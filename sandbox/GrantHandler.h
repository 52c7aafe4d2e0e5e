#pragma once

class Ledger;
class Payments;
class RestApi;

// "sandbox/grant" (POST, signed in, body {"amount": rupees}): puts money on the caller's own
// account as a deposit order paid at once, through the same rules and ledger entries as a
// deposit paid on the payment page. It exists only in the sandbox, and only when it was started
// with --allow-grant; a real server has no such operation.
class GrantHandler {
public:
    GrantHandler(Payments& payments, Ledger& ledger);
    void install(RestApi& api);

private:
    Payments& _payments;
    Ledger& _ledger;
};
