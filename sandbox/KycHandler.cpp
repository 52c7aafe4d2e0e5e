/*
 * Registers the player routes that read a KYC record and submit its parts. Each route takes its
 * fields from the query or body, checks them, and passes them to Kyc only once every check has
 * passed, since refuse leaves the route by throwing. The mobile number takes two calls: one sends
 * a PIN, the other presents it and stores the number that the PIN check returns.
 */
#include "sandbox/KycHandler.h"

#include "sandbox/Accounts.h"
#include "sandbox/ApiError.h"
#include "sandbox/Kyc.h"
#include "sandbox/Pins.h"
#include "sandbox/RestApi.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cctype>

namespace {

constexpr int kAddressTypes = 4; // Passport, Aadhaar Card, Voter ID, Bank Statement
constexpr int kMinAge = 18;

// Ends the request by throwing, so code after a failed check never runs and the checks below need
// no else branch.
[[noreturn]] void refuse(const std::string& message)
{
    throw ApiError(ApiError::Kind::BadRequest, message);
}

// Finds the pattern anywhere in the text, so callers anchor theirs with ^ and $.
bool matches(const char* pattern, const std::string& text)
{
    return QRegularExpression(QLatin1String(pattern))
        .match(QString::fromStdString(text))
        .hasMatch();
}

// Date of birth as the app sends it, "dd/mm/yyyy"; the player must be an adult.
void checkDob(const std::string& dob)
{
    // Text that does not fit the format, or a day that does not exist such as 31/02/2000, gives an
    // invalid date.
    const QDate date = QDate::fromString(QString::fromStdString(dob), QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        refuse("Please enter the date of birth as day/month/year");
    // 19800 seconds are 5 h 30 min, India's offset from UTC, so the day changes at Indian
    // midnight: 20:00 UTC on 1 March already counts as 2 March.
    const QDate today = QDateTime::currentDateTimeUtc().addSecs(19800).date();
    // The 18th birthday itself passes: someone born on 10/05/2000 is accepted from 10/05/2018.
    if (date.addYears(kMinAge) > today)
        refuse("You must be at least 18 years old");
}

} // namespace

KycHandler::KycHandler(Kyc& kyc, Pins& pins, Accounts& accounts)
    : _kyc(kyc)
    , _pins(pins)
    , _accounts(accounts)
{
}

// The routes capture this, so the handler must live as long as the api can call them.
void KycHandler::install(RestApi& api)
{
    using Access = RestApi::Access;

    // The same path reads the record and, with a PIN, verifies the mobile number.
    api.get("user/doc/kyc/get", Access::Player, [this](ApiRequest& r) -> nlohmann::json {
        // Having just one of the two parameters is enough to take the PIN path.
        if (!r.hasQuery("pinId") && !r.hasQuery("pinCode"))
            return _kyc.record(r.uid());
        const std::string pinId = r.queryText("pinId", std::nullopt, 64);
        const std::string pinCode = r.queryText("pinCode", std::nullopt, 16);
        const std::string mobile = _pins.check(pinId, pinCode, Pins::Purpose::Kyc, r.uid());
        // The number stored is the one returned by check, not one taken from this request.
        _pins.use(pinId, [&] { _kyc.setMobile(r.uid(), mobile); });
        r.setMessage("Mobile number verified");
        return { { "mobileNo", mobile } };
    });

    api.get(
        "user/doc/kyc/mobile/pin/send", Access::Player, [this](ApiRequest& r) -> nlohmann::json {
            const std::string mobile = r.queryText("mobileNo", std::nullopt, 32);
            if (!Accounts::isMobileNo(mobile))
                refuse("Please enter a valid 10-digit mobile number");
            r.setMessage("PIN sent");
            return { { "pinId", _pins.send(mobile, Pins::Purpose::Kyc, r.uid()) } };
        });

    api.get("user/doc/kyc/email/bind", Access::Player, [this](ApiRequest& r) -> nlohmann::json {
        const std::string email = r.queryText("email", std::nullopt, 254);
        if (!matches("^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$", email))
            refuse("Please enter a valid e-mail address");
        _kyc.setEmail(r.uid(), email);
        _accounts.set(r.uid(), Accounts::Field::Email, email);
        r.setMessage("E-mail address saved");
        return { { "email", email } };
    });

    api.post("user/doc/kyc/pan/update", Access::Player, [this](ApiRequest& r) {
        std::string pan = r.bodyText("panNumber", std::nullopt, 16);
        // Must come before the pattern test, which knows capitals only: "abcde1234f" is accepted
        // and stored as "ABCDE1234F".
        std::transform(pan.begin(), pan.end(), pan.begin(), ::toupper);
        const std::string fullName = r.bodyText("fullName", std::nullopt, 100);
        const std::string dob = r.bodyText("dob", std::nullopt, 16);
        if (!matches("^[A-Z]{5}[0-9]{4}[A-Z]$", pan))
            refuse("Please enter a valid 10-character PAN");
        if (fullName.empty())
            refuse("Please enter your full name as on the PAN card");
        checkDob(dob);
        return _kyc.updatePan(r.uid(), fullName, pan, dob);
    });

    api.get("user/doc/kyc/pan/verify", Access::Player, [this](ApiRequest& r) {
        r.setMessage("Your PAN details were submitted for review");
        return _kyc.verifyPan(r.uid());
    });

    api.post("user/doc/kyc/address/update", Access::Player, [this](ApiRequest& r) {
        const std::int64_t type = r.bodyInt("addressType");
        const std::string id = r.bodyText("addressId", std::nullopt, 64);
        const std::string detail = r.bodyText("addressDetail", std::nullopt, 512);
        const std::string state = r.bodyText("state", "", 64);
        // Accepts 0 to 3. The test is made on the 64-bit value, so the later cast to int cannot
        // turn a huge number into a valid type.
        if (type < 0 || type >= kAddressTypes)
            refuse("Please select the type of address proof");
        if (id.empty())
            refuse("Please enter the number of the address proof");
        if (detail.empty())
            refuse("Please enter your address");
        if (state.empty())
            refuse("Please select your state");
        return _kyc.updateAddress(r.uid(), int(type), id, detail, state);
    });

    api.get("user/doc/kyc/address/verify", Access::Player, [this](ApiRequest& r) {
        r.setMessage("Your address proof was submitted for review");
        return _kyc.verifyAddress(r.uid());
    });
}
