/*
 * Draws one seat from two nodes, empty and avat, that trade places when an avatar sits down or
 * leaves. take() and leave() start the position tweens and set Taking or Leaving; update(dt) then
 * runs the matching opacity fade and clears the flag. The turn ring needs activeCd() first, then
 * updateTimerCd() while time runs, and deactiveCd() to hide it and reset the cached values for the
 * next turn. The avatar is held weakly, so a seat does not keep it alive.
 */
#include "table/SeatItemView.h"

#include "core/util/SoundMgr.h"
#include "engine/Tween.h"
#include "registry/Constants.h"
#include "ui/ImageUtils.h"
#include "world/Avatar.h"
#include "world/GameCodes.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFade = 0.3;
constexpr double kRingSteps = 360; // one step per degree of the turn ring
const QPointF kAway(0, 60);
const QPointF kHere(0, 0);

} // namespace

SeatItemView::SeatItemView(engine::Node node_, bool own)
    : node(node_)
    , empty(node_.child(u"empty"_s))
    , avat(node_.child(u"avat"_s))
    , cdView(avat.child(u"view_cd"_s))
    , cdText(cdView.child(u"text_cd"_s))
    , cdProg(cdView.child(u"prog_cd"_s))
    , ptsView(avat.child(u"view_pts"_s))
    , ptsText(ptsView.child(u"text_pts"_s))
    , statusView(avat.child(u"view_status"_s))
    , statusText(statusView.child(u"text_status"_s))
    , headImg(avat.child(u"view_head/mask/img"_s))
    , nameText(avat.child(u"text_name"_s))
    , offIcon(avat.child(u"icon_offline"_s))
    , dealIcon(avat.child(u"icon_deal"_s))
    , _own(own)
{
    dealIcon.child(u"mark"_s).setText(Constants::i18n().text(u"text_dealer_mark"_s));
}

void SeatItemView::take(const std::shared_ptr<Avatar>& avatar, bool anim)
{
    avatId = avatar->id();
    _avatar = avatar;
    nameText.setText(QString::fromStdString(avatar->shortName()));
    const QString img = QString::fromStdString(avatar->img());
    if (!img.isEmpty())
        ImageUtils::GetInstance().LoadRemoteImg(img, headImg);
    // Needs _avatar set above: a dropped player's score is read through it.
    updateStates(avatar->a_state(), avatar->b_state());
    Leaving = false;
    if (!anim) {
        Taking = false;
        empty.setPosition(kAway);
        empty.setOpacity(0);
        avat.setPosition(kHere);
        avat.setOpacity(1);
        return;
    }
    // Only the positions are tweened here; update() fades the opacities over the same 0.3 s.
    engine::moveTo(empty, kAway, kFade);
    engine::moveTo(avat, kHere, kFade);
    Taking = true;
    _fade = 0;
}

void SeatItemView::leave(bool anim)
{
    avatId = 0;
    _avatar.reset();
    deactiveCd();
    updateDealer(false);
    Taking = false;
    if (!anim) {
        Leaving = false;
        empty.setPosition(kHere);
        empty.setOpacity(1);
        avat.setPosition(kAway);
        avat.setOpacity(0);
        return;
    }
    engine::moveTo(empty, kHere, kFade);
    engine::moveTo(avat, kAway, kFade);
    Leaving = true;
    _fade = 0;
}

void SeatItemView::update(double dt)
{
    if (!Taking && !Leaving)
        return;
    _fade += dt;
    // A fade starts from the current opacities: leaving 0.1 s into a take begins with avat at
    // about 0.33 and empty at 0.67, and the end at 0.3 s snaps both to their final values.
    const double step = dt / kFade;
    // take() clears Leaving and leave() clears Taking, so one flag picks the direction.
    engine::Node& in = Taking ? avat : empty;
    engine::Node& out = Taking ? empty : avat;
    if (_fade >= kFade) {
        in.setOpacity(1);
        out.setOpacity(0);
        Taking = Leaving = false;
        return;
    }
    in.setOpacity(std::min(1.0, in.opacity() + step));
    out.setOpacity(std::max(0.0, out.opacity() - step));
}

void SeatItemView::updateStates(int activeState, int battleState)
{
    offIcon.setVisible(activeState == ActiveState::Offline);
    const auto avatar = _avatar.lock();
    if (battleState == BattleState::Dropped || battleState == BattleState::LeftDropped) {
        // If the avatar is already gone, the label shows 0.
        const int score = avatar ? avatar->getDropScore(false) : 0;
        statusText.setText(
            Constants::i18n().text(u"text_drop_up"_s) + u'\n' + QString::number(score));
        statusView.show();
    } else if (battleState == BattleState::Out) {
        statusText.setText(Constants::i18n().text(u"text_Out"_s));
        statusView.show();
    } else {
        statusView.hide();
    }
}

void SeatItemView::updateTimerCd(double cd, double top)
{
    // The ring is repainted (a canvas) whenever its fill changes: whole degrees of arc look the
    // same as a finer fill and repaint it a dozen times a second instead of every frame.
    const double fill
        = top > 0 ? std::round(std::clamp(cd / top, 0.0, 1.0) * kRingSteps) / kRingSteps : 0.0;
    if (fill != _lastFill) {
        cdProg.setProperty("fill", fill);
        _lastFill = fill;
    }
    // Rounded up, so 0 appears only when no time is left: with cd 10.04 and top 30 the text reads
    // 11 and the ring stands at 120 of 360 steps.
    const int whole = static_cast<int>(std::ceil(cd));
    if (whole != lastTimerCd) {
        lastTimerCd = whole;
        cdText.setText(QString::number(whole));
    }
    // alerm lets the alarm sound once per turn, at the first update under 8 s; deactiveCd() arms
    // it again.
    if (_own && cd < 8 && !alerm) {
        alerm = true;
        Constants::soundMgr().playSoundEffectEvent(u"sounds_al"_s);
    }
}

void SeatItemView::updatePoints(const QString& points)
{
    if (points.isEmpty()) {
        ptsView.hide();
        return;
    }
    ptsText.setText(points);
    ptsView.show();
}

void SeatItemView::updateDealer(bool dealer)
{
    if (dealer == _dealer)
        return;
    _dealer = dealer;
    dealIcon.setVisible(dealer);
}

void SeatItemView::activeCd()
{
    _cdActive = true;
    cdView.show();
    if (const engine::Node glow = avat.find(u"glow_turn"_s))
        engine::Node(glow).show();
}

void SeatItemView::deactiveCd()
{
    // Reset before the early return, so it happens for an inactive ring too; -1 matches no real
    // second or fill, which forces the next updateTimerCd() to write both.
    alerm = false;
    lastTimerCd = -1;
    _lastFill = -1;
    if (!_cdActive)
        return;
    _cdActive = false;
    cdView.hide();
    if (const engine::Node glow = avat.find(u"glow_turn"_s))
        engine::Node(glow).hide();
}
