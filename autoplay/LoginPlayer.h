#pragma once

#include <QString>

struct PlayerContext;

// Signs up on the login scene with a new mobile number, the local sandbox's PIN and a fresh
// password; against any other server it stops, since it cannot receive a PIN there.
class LoginPlayer {
public:
    void tick(PlayerContext& context);

private:
    enum class Step { Open, Number, PinSent, Register, Waiting };
    Step _step = Step::Open;
    double _since = -1;
    QString _mobile;
    bool _confirmed = false;
};
