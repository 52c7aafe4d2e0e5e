#pragma once

class GameConfigStore;
class InvoicePage;
class Ledger;
class Payments;
class RestApi;

// Deposits, withdrawals, order status, the transaction list and the invoice link.
class WalletHandler {
public:
    WalletHandler(
        Payments& payments, Ledger& ledger, const GameConfigStore& config, InvoicePage& invoices);
    void install(RestApi& api);

private:
    Payments& _payments;
    Ledger& _ledger;
    const GameConfigStore& _config;
    InvoicePage& _invoices;
};
