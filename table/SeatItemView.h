#pragma once

#include "engine/Node.h"

#include <memory>

class Avatar;

// One seat: free or taken by an avatar, with its picture, short name, turn ring and seconds,
// points or balance label, status label (dropped, out) and the offline and dealer marks.
class SeatItemView {
public:
    // `own`: the player's own panel (the low-time alarm sounds only there).
    SeatItemView(engine::Node node, bool own);

    void take(const std::shared_ptr<Avatar>& avat, bool anim);
    void leave(bool anim);
    // The seat-in and seat-out fades.
    void update(double dt);
    void updateStates(int activeState, int battleState);
    void updateTimerCd(double cd, double top);
    // An empty text hides the label.
    void updatePoints(const QString& points);
    void updateDealer(bool dealer);
    void activeCd();
    void deactiveCd();
    bool isTaken() const { return avatId != 0; }

    engine::Node node;
    int avatId = 0;
    engine::Node empty;
    engine::Node avat;
    engine::Node cdView;
    engine::Node cdText;
    engine::Node cdProg;
    engine::Node ptsView;
    engine::Node ptsText;
    engine::Node statusView;
    engine::Node statusText;
    engine::Node headImg;
    engine::Node nameText;
    engine::Node offIcon;
    engine::Node dealIcon;
    int lastTimerCd = -1;
    bool alerm = false;
    bool Taking = false;
    bool Leaving = false;

private:
    std::weak_ptr<Avatar> _avatar;
    bool _own;
    double _fade = 0;
    double _lastFill = -1;
    bool _cdActive = false;
    bool _dealer = false;
};
