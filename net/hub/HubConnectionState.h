#pragma once

#include <QObject>

namespace hub {
Q_NAMESPACE

// The life of a connection. Authenticating, Negotiating and Redirected belong to a first start;
// a reconnect stays in Reconnecting until the new socket's handshake is accepted.
enum class HubConnectionState {
    Initial, // created, never started
    Authenticating, // asking the access-token provider
    Negotiating, // negotiate request, socket upgrade and handshake of a first start
    Redirected, // the negotiate reply sent the client to another address
    Reconnecting, // the connection was lost; waiting for or making a reconnect attempt
    Connected, // handshake accepted: invoke and send work only here
    CloseInitiated, // stop() sent the Close message and waits for the socket to close
    Closed, // stopped, failed to start, or lost for good; start() may be called again
};
Q_ENUM_NS(HubConnectionState)

} // namespace hub
