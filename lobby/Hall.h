#pragma once

#include "core/events/BusSubscription.h"
#include "engine/SceneController.h"

#include <QStringList>
#include <any>
#include <memory>

class HallPages;
class RoomListView;
class TopPanel;
struct IUserModel;

// Controller of the "hall" scene, the lobby: loads the lobby information, the profile and the
// online counts, connects to the game server, reports the player to the host, shows the
// player's panel, the game buttons, the room list and the bottom bar, opens the inbox, the daily
// bonus or the first-deposit offer on its own, and enters the table when the game server
// creates the player's room.
class Hall : public engine::SceneController {
public:
    // Seconds after the scene start at which a world still not connected is given up.
    static constexpr double connectCheckSeconds = 20;

    explicit Hall(const engine::SceneContext& context);
    ~Hall() override;

    // Every element the controller and its pages use, relative to the scene root.
    static QStringList elementPaths();

    void start() override;
    void update(double dt) override;
    // Back closes the page on top, else the room list; Enter is the top page's main button.
    bool onKey(engine::Key key) override;
    // The start sequence has run to its last step (the inbox read).
    bool initialised() const { return _initialised; }

    void onTypeBtnClick(int type);
    void Practice();
    void onProfileBtnClick();
    void hideRoomList();
    void onWalletBtnClick();
    void activityClick();
    void onNotifiBtnClick();
    void onFeedbackBtnClick();
    void onMoreBtnClick();
    void onAddCashBtnClick();
    void openSetting();

    void checkMessage();
    void updateUserProfile(const IUserModel& profile);
    void autoShowActivityPage();
    void theout();

    std::unique_ptr<HallPages> _hallPages;
    std::unique_ptr<TopPanel> _topPanel;
    std::unique_ptr<RoomListView> roomList;
    engine::Node typeButtons;
    engine::Node pointBtn;
    engine::Node poolBtn;
    engine::Node dealsBtn;
    engine::Node practice;
    engine::Node bottom;
    engine::Node onlineText;
    float delayTime = 0;

private:
    // The elements of the scene outside its pages.
    static QStringList sceneElementPaths();

    engine::Task<> startStep();
    engine::Task<> gameInit();
    engine::Task<> fetchLobbyInfo();
    engine::Task<> fetchUserProfile();
    engine::Task<> refreshOnlineData();
    engine::Task<> uploadPhoneInfo();
    engine::Task<> getMessage();
    engine::Task<> startPoint();
    engine::Task<> onNameInputFlow(QString name);
    engine::Task<> uploadImg(QString img);
    engine::Task<> updateRerrer(QString data);

    void onEntityCreateEvent(const std::any& entity);
    void onUserProfileUpdate();
    void onNameInput(const std::any& name);
    void onUploadImageSuccess(const std::any& imageUrl);
    void onGetInstallReferrerSuccess(const std::any& data);
    void refreshPanels();
    // Leaving for the wallet ends the choice of a game type.
    static void leaveForWallet();
    static bool walletGateOpen();

    engine::Node _messageRed;
    bool _initialised = false;
    BusSubscriptions _subscriptions;
};
