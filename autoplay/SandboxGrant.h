#pragma once

#include "engine/Flows.h"
#include "engine/Task.h"
#include "net/Params.h"

#include <QString>

// Money for a cash table when the balance is short: one "sandbox/grant" request, a deposit the
// local sandbox pays at once (it answers only when started with --allow-grant; no other server
// has the operation), then the profile is fetched again so the lobby shows the new balance. It
// is only ever sent to a REST server on this machine.
class SandboxGrant {
public:
    enum class State { NotAsked, Asking, Granted, Refused };

    // Whether the REST server is the local sandbox (on a loopback address).
    static bool serverIsLocal();

    // Asks for `rupees` (once; a second call does nothing).
    void ask(int rupees);
    State state() const { return _state; }
    // Why the grant was refused.
    QString refusal() const { return _refusal; }

private:
    engine::Task<> request(Params body);

    State _state = State::NotAsked;
    QString _refusal;
    engine::Flows _flows { QStringLiteral("autoplay") };
};
