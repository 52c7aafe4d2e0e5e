#pragma once

#include <QString>

class QNetworkRequest;

namespace hub {

// Adds "Authorization: Bearer <token>" unless the token is empty. Control characters are left
// out so that a token can never add a header line of its own.
void setAuthorization(QNetworkRequest& request, const QString& accessToken);

} // namespace hub
