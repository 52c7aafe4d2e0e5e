#pragma once

#include <QString>

// Where the KYC page's parts are, for the tests and the pictures that walk through it.
namespace kyc_paths {

inline const QString kyc = QStringLiteral("panel_root/panel_kyc/");
inline const QString profile = kyc + QStringLiteral("view_profile/");
inline const QString document = kyc + QStringLiteral("view_document/");
inline const QString address = kyc + QStringLiteral("view_address/");
inline const QString listWheel = QStringLiteral("select_ui/page_list_pick/list_view");
inline const QString yearWheel
    = QStringLiteral("select_ui/page_date_pick/list_total/list_view_year");

} // namespace kyc_paths
