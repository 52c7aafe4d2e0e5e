#pragma once

#include <nlohmann/json.hpp>
#include <string>

class Clock;
class Database;

// KYC records (IKycdocModel). A submitted document is under review (101) and gets its review's
// outcome (KycReview: verified 200, or mismatched 201 or rejected 202) once the review delay
// has passed; the change is applied whenever the record is read. A mismatched or rejected
// document may be sent again, and goes back to review; a verified one stays as it is.
class Kyc {
public:
    enum State { NotSubmitted = 0, UnderReview = 101, Verified = 200 };

    Kyc(Database& db, Clock& clock, int reviewDelay);

    nlohmann::json record(int uid);
    // A verified mobile number, a verified PAN and a verified address proof.
    bool complete(int uid);

    void setMobile(int uid, const std::string& mobileNo);
    void setEmail(int uid, const std::string& email);
    nlohmann::json updatePan(
        int uid, const std::string& fullName, const std::string& panNumber, const std::string& dob);
    nlohmann::json verifyPan(int uid);
    nlohmann::json updateAddress(int uid, int addressType, const std::string& addressId,
        const std::string& addressDetail, const std::string& state);
    nlohmann::json verifyAddress(int uid);

private:
    void promoteDue(int uid);
    std::pair<int, int> states(int uid);

    Database& _db;
    Clock& _clock;
    int _reviewDelay;
};
