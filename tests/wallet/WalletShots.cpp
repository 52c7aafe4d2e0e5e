/*
 * Prepares player states for the wallet's pictures and saves the window once the scene has
 * settled. A case seeds the backend first, then opens the wallet and moves through it with the
 * fixture's taps. save is the common end of each picture, also for saveMessage, which waits for a
 * message box before it.
 */
#include "tests/wallet/WalletShots.h"

#include "api/WalletApi.h"
#include "core/ResLoder.h"
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "sandbox/Database.h"
#include "sandbox/Ledger.h"
#include "tests/support/WindowPicture.h"

#include <QDir>
#include <QImage>
#include <SQLiteCpp/Statement.h>

using namespace Qt::StringLiterals;

void WalletShots::SetUp()
{
    // The base comes first because it initialises the translations that switchLang then changes.
    WalletFixture::SetUp();
    hindi = qEnvironmentVariableIsSet("WALLET_SHOTS_HINDI");
    if (hindi)
        Constants::i18n().switchLang(u"hindi"_s);
}

bool WalletShots::allPictures() const
{
    return qEnvironmentVariableIsSet("WALLET_SHOTS_ALL");
}

void WalletShots::save(const QString& name)
{
    settle();
    ASSERT_TRUE(saveWindowPicture(*engine, "WALLET_SHOTS_DIR", name, hindi)) << name.toStdString();
}

void WalletShots::saveMessage(const QString& name)
{
    ASSERT_TRUE(waitFor([this] { return !messages().isEmpty(); })) << name.toStdString();
    save(name);
    confirmMessages();
}

// In paise: ₹1250 won, ₹360 deposited and ₹50 bonus.
void WalletShots::seedPlayer()
{
    giveWinnings(125000);
    Ledger::Entry deposit;
    deposit.uid = uid;
    deposit.reason = Ledger::Deposit;
    deposit.deposit = 36000;
    deposit.bonus = 5000;
    sandbox->ledger().record(deposit, true);
    completeKyc();
}

// Loads the scene itself because openWallet cannot pass call-back data; the cache is emptied so
// that the first wait sees a new KYC record.
void WalletShots::openWithCallback(const std::string& transactionId)
{
    WalletApi::userKycdocCache.reset();
    SceneData data;
    data.page = "recharge";
    data.rechargeData = RechargeCallBackData { "key", "success" };
    data.transactionId = transactionId;
    ResLoder::loadScene(u"wallet"_s, 0, data);
    ASSERT_TRUE(waitFor([] { return WalletApi::userKycdocCache.has_value(); }));
    ASSERT_TRUE(waitFor([this] { return visible(u"panel_root/panel_recharge/resultPanel"_s); }));
}

void WalletShots::clickChild(const QString& path, int index)
{
    engine::testing::click(node(path).children().at(size_t(index)));
    settle();
}

// Updates an existing KYC row; without one, nothing changes and no error is raised.
void WalletShots::setKycStates(int pan, int address)
{
    SQLite::Statement update(
        sandbox->database().sql(), "UPDATE kyc SET status = ?, address_status = ? WHERE uid = ?");
    update.bind(1, pan);
    update.bind(2, address);
    update.bind(3, uid);
    update.exec();
}
