#pragma once

class Accounts;
class HttpRouter;
class Ledger;
class Payments;

// The payment page of a deposit order, "/pay/<order>": shows the order and lets a person (or a
// test) pay or cancel it with a form POST ("result" = "success" or "fail"), which settles the
// order once.
class PaymentPage {
public:
    PaymentPage(Payments& payments, Ledger& ledger, Accounts& accounts);
    void install(HttpRouter& router);

private:
    Payments& _payments;
    Ledger& _ledger;
    Accounts& _accounts;
};
