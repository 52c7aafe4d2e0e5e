#pragma once

#include "tests/wallet/WalletFixture.h"

#include <QString>
#include <string>

// The wallet's pictures against the local backend, rendered by scripts/wallet-shots into the
// folder WALLET_SHOTS_DIR. Not tests: each case plays a player's way through the pages and
// saves what the screen shows. WALLET_SHOTS_HINDI renders in Hindi (names end in "-hindi");
// without WALLET_SHOTS_ALL only the README's three pictures are rendered.
class WalletShots : public WalletFixture {
protected:
    void SetUp() override;

    // Steps a few frames and saves the window as `name`.png.
    void save(const QString& name);
    // Saves `name` with the message boxes shown, then confirms them.
    void saveMessage(const QString& name);
    // Whether every picture was asked for, not only the README's.
    bool allPictures() const;

    // A game won, a paid deposit with its bonus and a verified KYC record.
    void seedPlayer();
    // Loads the wallet with the payment call-back of the deposit order `transactionId`.
    void openWithCallback(const std::string& transactionId);
    // Taps the n-th child of the element.
    void clickChild(const QString& path, int index);
    // Sets the KYC states of the player's PAN and address proof on the backend.
    void setKycStates(int pan, int address);

    bool hindi = false;
};
