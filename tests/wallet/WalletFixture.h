#pragma once

#include "api/WalletModels.h"
#include "tests/net/RecordingServer.h"
#include "tests/support/SceneFixture.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>
#include <string>

class WalletScene;
class WalletPanels;

// The wallet scene as the app builds it, signed in against the local backend on 127.0.0.1 (port
// 0, fresh database, PIN 123456): a fresh registry on a temporary data folder, the server
// configuration fetched as at start-up, one registered player with an access token, and the
// real "wallet" scene loaded offscreen with SceneData.page, as the lobby and the game open it.
// Addresses handed to the system are recorded instead of opening a browser.
class WalletFixture : public SceneFixture {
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

    // Taps the element and steps a frame.
    void click(const QString& path);
    // Taps the KYC page's tab `name` (its toggle "toggles/<name>") and lets it settle.
    void kycTab(const QString& name);
    // Drags the element upwards by `entries` picker entries (negative: downwards).
    void dragWheel(const QString& path, double entries);
    QString shown(const QString& path) const { return node(path).text(); }
    bool visible(const QString& path) const { return node(path).isVisible(); }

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
    std::unique_ptr<RecordingServer> scripted;
};
