#pragma once

class Accounts;
class Kyc;
class Pins;
class RestApi;

// Identity verification: mobile number by PIN, e-mail, PAN card and address proof.
class KycHandler {
public:
    KycHandler(Kyc& kyc, Pins& pins, Accounts& accounts);
    void install(RestApi& api);

private:
    Kyc& _kyc;
    Pins& _pins;
    Accounts& _accounts;
};
