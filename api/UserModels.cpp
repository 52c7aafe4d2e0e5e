#include "api/UserModels.h"

#include "net/JsonReader.h"

RUMMY_JSON_FIELDS(IUserModel, uid, status, username, mobile_no, email, name, img, gender, level,
    exp, exp_top, deposit, winnings, cashback, total_deposit, total_withdraw, withdraw_limit,
    current_state, google_id, facebook_id, created_at, need_rbi, pay_mode, rbi_mode, freshChatTag,
    tags)

RUMMY_JSON_FIELDS(IKycdocModel, status, address_status, mobile_no, email_addr, pan_number, pan_img,
    aadhaar_number, aadhaar_img, address_type, address_id, address_img, address_detail, full_name,
    dob, state)
