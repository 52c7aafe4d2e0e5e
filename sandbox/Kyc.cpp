#include "sandbox/Kyc.h"

#include "sandbox/ApiError.h"
#include "sandbox/Clock.h"
#include "sandbox/Database.h"
#include "sandbox/DbTransaction.h"
#include "sandbox/KycReview.h"

#include <SQLiteCpp/Statement.h>

namespace {

void refuseWhileSubmitted(int state, const char* what)
{
    if (state == Kyc::UnderReview)
        throw ApiError(ApiError::Kind::Conflict,
            std::string("Your ") + what + " is under review. Please wait for the result.");
    if (state == Kyc::Verified)
        throw ApiError(
            ApiError::Kind::Conflict, std::string("Your ") + what + " is already verified.");
}

} // namespace

Kyc::Kyc(Database& db, Clock& clock, int reviewDelay)
    : _db(db)
    , _clock(clock)
    , _reviewDelay(reviewDelay)
{
}

void Kyc::promoteDue(int uid)
{
    const std::int64_t due = _clock.now() - _reviewDelay;
    SQLite::Statement q(_db.sql(),
        "SELECT full_name, address_detail, status = 101 AND pan_submitted_at <= ?, "
        "address_status = 101 AND address_submitted_at <= ? FROM kyc WHERE uid = ?");
    q.bind(1, due);
    q.bind(2, due);
    q.bind(3, uid);
    if (!q.executeStep())
        return;
    const std::string fullName = q.getColumn(0).getString();
    const std::string addressDetail = q.getColumn(1).getString();
    const bool panDue = q.getColumn(2).getInt() != 0;
    const bool addressDue = q.getColumn(3).getInt() != 0;
    q.reset();
    if (panDue) {
        SQLite::Statement pan(_db.sql(), "UPDATE kyc SET status = ? WHERE uid = ?");
        pan.bind(1, KycReview::outcome(fullName));
        pan.bind(2, uid);
        pan.exec();
    }
    if (addressDue) {
        SQLite::Statement address(_db.sql(), "UPDATE kyc SET address_status = ? WHERE uid = ?");
        address.bind(1, KycReview::outcome(addressDetail));
        address.bind(2, uid);
        address.exec();
    }
}

std::pair<int, int> Kyc::states(int uid)
{
    promoteDue(uid);
    SQLite::Statement q(_db.sql(), "SELECT status, address_status FROM kyc WHERE uid = ?");
    q.bind(1, uid);
    if (!q.executeStep())
        throw ApiError(ApiError::Kind::NotFound, "No KYC record for this account");
    return { q.getColumn(0).getInt(), q.getColumn(1).getInt() };
}

nlohmann::json Kyc::record(int uid)
{
    promoteDue(uid);
    SQLite::Statement q(_db.sql(),
        "SELECT status, address_status, mobile_no, email_addr, pan_number, pan_img, "
        "aadhaar_number, aadhaar_img, address_type, address_id, address_img, address_detail, "
        "full_name, dob, state FROM kyc WHERE uid = ?");
    q.bind(1, uid);
    if (!q.executeStep())
        throw ApiError(ApiError::Kind::NotFound, "No KYC record for this account");
    return {
        { "status", q.getColumn(0).getInt() },
        { "address_status", q.getColumn(1).getInt() },
        { "mobile_no", q.getColumn(2).getString() },
        { "email_addr", q.getColumn(3).getString() },
        { "pan_number", q.getColumn(4).getString() },
        { "pan_img", q.getColumn(5).getString() },
        { "aadhaar_number", q.getColumn(6).getString() },
        { "aadhaar_img", q.getColumn(7).getString() },
        { "address_type", q.getColumn(8).getInt() },
        { "address_id", q.getColumn(9).getString() },
        { "address_img", q.getColumn(10).getString() },
        { "address_detail", q.getColumn(11).getString() },
        { "full_name", q.getColumn(12).getString() },
        { "dob", q.getColumn(13).getString() },
        { "state", q.getColumn(14).getString() },
    };
}

bool Kyc::complete(int uid)
{
    const nlohmann::json r = record(uid);
    return !r["mobile_no"].get<std::string>().empty() && r["status"] == Verified
        && r["address_status"] == Verified;
}

void Kyc::setMobile(int uid, const std::string& mobileNo)
{
    SQLite::Statement q(_db.sql(), "UPDATE kyc SET mobile_no = ? WHERE uid = ?");
    q.bind(1, mobileNo);
    q.bind(2, uid);
    q.exec();
}

void Kyc::setEmail(int uid, const std::string& email)
{
    SQLite::Statement q(_db.sql(), "UPDATE kyc SET email_addr = ? WHERE uid = ?");
    q.bind(1, email);
    q.bind(2, uid);
    q.exec();
}

nlohmann::json Kyc::updatePan(
    int uid, const std::string& fullName, const std::string& panNumber, const std::string& dob)
{
    refuseWhileSubmitted(states(uid).first, "PAN");
    SQLite::Statement q(_db.sql(),
        "UPDATE kyc SET full_name = ?, pan_number = ?, dob = ?, pan_img = '', status = 0 "
        "WHERE uid = ?");
    q.bind(1, fullName);
    q.bind(2, panNumber);
    q.bind(3, dob);
    q.bind(4, uid);
    q.exec();
    return record(uid);
}

nlohmann::json Kyc::verifyPan(int uid)
{
    const nlohmann::json r = record(uid);
    const int state = r["status"];
    // Asking again while under review or after verification just reports the state.
    if (state == UnderReview || state == Verified)
        return r;
    if (r["pan_number"].get<std::string>().empty())
        throw ApiError(ApiError::Kind::BadRequest, "Please submit your PAN details first");
    SQLite::Statement q(
        _db.sql(), "UPDATE kyc SET status = 101, pan_submitted_at = ? WHERE uid = ?");
    q.bind(1, _clock.now());
    q.bind(2, uid);
    q.exec();
    return record(uid);
}

nlohmann::json Kyc::updateAddress(int uid, int addressType, const std::string& addressId,
    const std::string& addressDetail, const std::string& state)
{
    refuseWhileSubmitted(states(uid).second, "address proof");
    SQLite::Statement q(_db.sql(),
        "UPDATE kyc SET address_type = ?, address_id = ?, address_detail = ?, state = ?, "
        "address_img = '', address_status = 0 WHERE uid = ?");
    q.bind(1, addressType);
    q.bind(2, addressId);
    q.bind(3, addressDetail);
    q.bind(4, state);
    q.bind(5, uid);
    q.exec();
    return record(uid);
}

nlohmann::json Kyc::verifyAddress(int uid)
{
    const nlohmann::json r = record(uid);
    const int state = r["address_status"];
    if (state == UnderReview || state == Verified)
        return r;
    if (r["address_id"].get<std::string>().empty())
        throw ApiError(ApiError::Kind::BadRequest, "Please submit your address proof first");
    SQLite::Statement q(
        _db.sql(), "UPDATE kyc SET address_status = 101, address_submitted_at = ? WHERE uid = ?");
    q.bind(1, _clock.now());
    q.bind(2, uid);
    q.exec();
    return record(uid);
}
