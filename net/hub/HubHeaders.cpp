/*
 * Writes a bearer token into a request's Authorization header.
 */
#include "net/hub/HubHeaders.h"

#include <QNetworkRequest>

namespace hub {

void setAuthorization(QNetworkRequest& request, const QString& accessToken)
{
    if (accessToken.isEmpty())
        return;
    QByteArray value = QByteArrayLiteral("Bearer ");
    for (const char ch : accessToken.toUtf8()) {
        // As plain signed chars, UTF-8 bytes from 0x80 up would fail the 0x20 test.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != 0x7F)
            value += ch;
    }
    request.setRawHeader("Authorization", value);
}

} // namespace hub
