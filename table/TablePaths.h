/*
 * Names the scene's nodes as slash-separated paths of child names, so that code looking up an
 * element shares one spelling. The constants are independent strings and none is built from
 * another, so renaming a node means changing every path that passes through it: "menu_btm/mid"
 * occurs in the seat, the balance and the name. As inline variables they exist once in the
 * program, however many sources include them.
 */
#pragma once

#include <QString>

// The elements of the "GameScene" scene the table's controller resolves, from the scene root,
// named once for whoever drives the scene.
namespace TablePaths {

inline const QString pSeat = QStringLiteral("view_seat");
inline const QString pMeSeat = QStringLiteral("menu_btm/mid");
inline const QString pTable = QStringLiteral("view_table");
inline const QString pMenu = QStringLiteral("menu_btm/right");
inline const QString pToss = QStringLiteral("view_toss");
inline const QString pInfo = QStringLiteral("menu_top/mid");
inline const QString pCdToast = QStringLiteral("toast_cd");
inline const QString pPanels = QStringLiteral("panelRoot");
inline const QString pNetIcon = QStringLiteral("menu_btm/left/icon_net");
inline const QString pLatency = QStringLiteral("menu_btm/left/text_latency");
inline const QString pTime = QStringLiteral("menu_btm/left/text_time");
inline const QString pBalance = QStringLiteral("menu_btm/mid/label_balance/text_value");
inline const QString pMeName = QStringLiteral("menu_btm/mid/avat/text_name");
inline const QString pDeclare = QStringLiteral("toast_declare");
inline const QString pHistory = QStringLiteral("view_table/history_cards");
// Starts at the scroll node, without the "view_table/history_cards" that pHistory spells out.
inline const QString pHistoryContent = QStringLiteral("history_cards_scroll/Viewport/Content");
inline const QString pAddCash = QStringLiteral("menu_top/left/addcash");
inline const QString pLeave = QStringLiteral("menu_top/left/btn_leave");
inline const QString pSetting = QStringLiteral("menu_top/right/btn_setting");
inline const QString pScore = QStringLiteral("menu_top/btn_score");
inline const QString pOpen = QStringLiteral("btn_open");
inline const QString pDeclareBtn = QStringLiteral("toast_declare/btn_declare");

} // namespace TablePaths
