/*
 * Decodes the profile and the KYC record. The profile's decoder is written out by hand because its
 * five money members go through readPaise, which accepts fractions.
 */
#include "api/UserModels.h"

#include "api/PaiseReader.h"
#include "net/JsonReader.h"

// RUMMY_JSON_MEMBER is handed only field names, so it relies on these exact parameter names;
// renaming them breaks the expansion.
void readJson(const nlohmann::json& rummy_json_in, IUserModel& rummy_json_out)
{
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(RUMMY_JSON_MEMBER, uid, status, username, mobile_no,
        email, name, img, gender, level, exp, exp_top, withdraw_limit, current_state, google_id,
        facebook_id, created_at, need_rbi, pay_mode, rbi_mode, freshChatTag, tags))
    readPaise(rummy_json_in, "deposit", rummy_json_out.deposit);
    readPaise(rummy_json_in, "winnings", rummy_json_out.winnings);
    readPaise(rummy_json_in, "cashback", rummy_json_out.cashback);
    readPaise(rummy_json_in, "total_deposit", rummy_json_out.total_deposit);
    readPaise(rummy_json_in, "total_withdraw", rummy_json_out.total_withdraw);
}

RUMMY_JSON_FIELDS(IKycdocModel, status, address_status, mobile_no, email_addr, pan_number, pan_img,
    aadhaar_number, aadhaar_img, address_type, address_id, address_img, address_detail, full_name,
    dob, state)
