#pragma once

#include "api/WalletModels.h"
#include "engine/Engine.h"
#include "sandbox/Sandbox.h"
#include "tests/net/RecordingServer.h"
#include "tests/support/TempDir.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <gmock/gmock.h>
#include <memory>
#include <optional>
#include <string>

class WalletScene;
class WalletPanels;

void PrintTo(const QString& text, std::ostream* out);

// The wallet scene as the app builds it, signed in against the local backend on 127.0.0.1 (port
// 0, fresh database, PIN 123456): a fresh registry on a temporary data folder, the server
// configuration fetched as at start-up, one registered player with an access token, and the
// real "wallet" scene loaded offscreen with SceneData.page, as the lobby and the game open it.
// Addresses handed to the system are recorded instead of opening a browser.
class WalletFixture : public ::testing::Test {
protected:
    static constexpr const char* pin = "123456";
    static constexpr const char* mobileNo = "919812345678";

    void SetUp() override;
    void TearDown() override;
    // Changes the backend's settings before it starts.
    virtual void configureBackend(SandboxSettings& settings) { (void)settings; }

    // Loads "wallet" opening `page` and waits until its start steps have run.
    void openWallet(const std::string& page = "balance");
    WalletScene& scene() const;
    WalletPanels& panels() const;

    // Processes events and steps frames until `done` holds; false after 10 s of real time.
    bool waitFor(const std::function<bool()>& done);
    // Runs a few frames and the events that arrived meanwhile.
    void settle();

    QStringList messages() const;
    // Waits for a message box and confirms every open one; returns the newest text.
    QString nextMessage();
    void confirmMessages();
    QStringList toasts() const;

    void type(const QString& path, const QString& value);
    void click(const QString& path);
    // Drags the element upwards by `entries` picker entries (negative: downwards).
    void dragWheel(const QString& path, double entries);
    engine::Node node(const QString& path) const;
    QString shown(const QString& path) const { return node(path).text(); }
    bool visible(const QString& path) const { return node(path).isVisible(); }
    static QString text(const QString& key);

    // --- the backend
    // A ledger entry that credits the player's winnings (a game won).
    void giveWinnings(std::int64_t paise);
    // Verifies the mobile number, PAN and address through the REST operations and lets the
    // review delay pass, so that the player may withdraw.
    void completeKyc();
    // The KYC review delay passes on the backend.
    void passReview();
    // The player's profile on the backend.
    nlohmann::json backendProfile();
    // Pays or cancels an order on its payment page with a plain form post (no browser).
    void payOrder(const QUrl& link, bool pay);
    // Sets the account's restriction flags on the backend.
    void setAccountStatus(int status);
    // From now on REST requests go to a scripted server that refuses (or drops) every request;
    // restoreBackend() points them at the sandbox again.
    void refuseRequests(const QByteArray& message);
    void dropRequests();
    void restoreBackend();

    // Taps the picker stack's blocker beside the pickers (the bottom-left corner).
    void tapPickerBlocker();
    // Drags the picker wheel at `wheelPath` so that the entry `text` lies under the centre line.
    void pickEntry(const QString& wheelPath, const QString& text);
    // Texts of the wheel's entries.
    QStringList wheelEntries(const QString& wheelPath) const;
    // The entry under the wheel's centre line.
    QString wheelChoice(const QString& wheelPath) const;

    std::vector<QUrl> openedUrls;
    int uid = 0;
    double frameDt = 1.0 / 60;

    TempDir dataDir;
    TempDir backendDir;
    std::unique_ptr<Sandbox> sandbox;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<RecordingServer> scripted;
};
