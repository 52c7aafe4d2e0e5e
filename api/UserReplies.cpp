/*
 * Lists the members decoded for each account and geolocation reply; UserAdd has no decoder here.
 */
#include "api/UserReplies.h"

#include "net/JsonReader.h"

RUMMY_JSON_FIELDS(RefreshToken, uid, token)
RUMMY_JSON_FIELDS(PinID, pinId)
RUMMY_JSON_FIELDS(PinLogin, token)
RUMMY_JSON_FIELDS(ResetPassword, mobileNo)
RUMMY_JSON_FIELDS(UploadImage, img)
RUMMY_JSON_FIELDS(Address, status, country, regionName, city)
RUMMY_JSON_FIELDS(LoginHistoryInfo, type, token, imgUrl)
