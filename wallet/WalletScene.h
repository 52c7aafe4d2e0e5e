#pragma once

#include "core/events/BusSubscription.h"
#include "engine/SceneController.h"

#include <QStringList>
#include <memory>

class DatePickPage;
class ListPickPage;
class PageStack;
class WalletPanels;

// Controller of the "wallet" scene: the wallet's pages under "panel_root", the pickers under
// "select_ui", the page the caller asked for (SceneData.page), the profile, withdrawal modes and
// KYC record loaded at the start, the balances reloaded on "user_profile_update", and the
// pickers' choices handed to the pages every frame.
class WalletScene : public engine::SceneController {
public:
    explicit WalletScene(const engine::SceneContext& context);
    ~WalletScene() override;

    // Every element the scene and its pages use, relative to the scene's root; all are
    // resolved when the scene is made, so a scene without one fails at once, naming it.
    static QStringList elementPaths();

    void start() override;
    void update(double dt) override;
    // Back and Enter go to an open picker, else to the page on top.
    bool onKey(engine::Key key) override;

    void onUserProfileUpdate();

    WalletPanels& panels() const { return *_panels; }
    DatePickPage& datePicker() const { return *_datePicker; }
    ListPickPage& listPicker() const { return *_listPicker; }

    // The pause before the n-th retry (from 1) of a profile update that got no reply: 1, 2, 4,
    // 8, 16 then 30 seconds of frame time; after `maxProfileRetries` retries the update stops.
    static double profileRetryDelay(int retry);
    static constexpr int maxProfileRetries = 8;

private:
    engine::Task<> startSteps();
    engine::Task<> getUserProfile();
    engine::Task<> getWithdrawMethod();
    engine::Task<> refreshKycdoc();
    engine::Task<> updateProfile();
    void returnToBalance();

    std::unique_ptr<PageStack> tools;
    DatePickPage* _datePicker = nullptr;
    ListPickPage* _listPicker = nullptr;
    std::unique_ptr<WalletPanels> _panels;
    BusSubscription _profileUpdate;
};
