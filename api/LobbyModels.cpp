/*
 * Lists for each lobby record the fields its JSON decoder reads; a field added to a struct must be
 * named here too.
 */
#include "api/LobbyModels.h"

#include "net/JsonReader.h"

RUMMY_JSON_FIELDS(DailyActivityItem, day, coin)
RUMMY_JSON_FIELDS(DailyRecord, count, ts)
RUMMY_JSON_FIELDS(DailyActivity, id, status, done, data, record)
RUMMY_JSON_FIELDS(LobbyInfo, battleNode, profile, activityList, kycdoc, showRechargePrompt, payMode)
RUMMY_JSON_FIELDS(IOnlineItem, id, num)
RUMMY_JSON_FIELDS(OnlineDataModel, total, point, pool, deal)
RUMMY_JSON_FIELDS(MessageModel, id, messageName, messageDetails, messageType)
