/*
 * Shows the player's profile and guards what can be done from it. bindViewData fills the texts and
 * the avatar from the model it is given, while the click and edit handlers look at the shared
 * caches of UserApi and WalletApi at the moment of the action. A new name leaves as an event, the
 * avatar button opens another page of the stack, and the money buttons load the recharge or wallet
 * scene once a profile is cached.
 */
#include "lobby/ProfilePage.h"

#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/ResLoder.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "registry/PlayerMessage.h"
#include "ui/ImageUtils.h"
#include "ui/PageStack.h"

using namespace Qt::StringLiterals;

namespace {

const QString headPath = u"back_name/view_head/mask/img"_s;
const QString headButtonPath = u"back_name/view_head"_s;
const QString namePath = u"back_name/InputFieldName"_s;
const QString depositPath = u"back_content/deposit/coin"_s;
const QString withdrawPath = u"back_content/withdraw/coin"_s;
const QString totalPath = u"back_content/total/coin"_s;
const QString bonusPath = u"back_content/bonus/coin"_s;
const QString accountPath = u"back_name/text_account_id"_s;
const QString depositButtonPath = u"back_content/deposit/Button"_s;
const QString withdrawButtonPath = u"back_content/withdraw/Button"_s;
const QString withdrawBlockPath = u"back_content/withdraw"_s;
const QString waitText = u"Wait to obtain user information"_s;

} // namespace

ProfilePage::ProfilePage(engine::Node node, PageStack& pages)
    : NormalPage(std::move(node))
    , headImg(this->node.child(headPath))
    , nameInput(this->node.child(namePath))
    , depositText(this->node.child(depositPath))
    , withdrawText(this->node.child(withdrawPath))
    , totalText(this->node.child(totalPath))
    , bonusText(this->node.child(bonusPath))
    , accountText(this->node.child(accountPath))
    , pages(pages)
{
    nameInput.onEditEnd([this] { onNameEditEnded(); });
    this->node.child(headButtonPath).onClick([this] { onTakePhotoBtnClick(); });
    this->node.child(depositButtonPath).onClick([this] { onToRechargePage(); });
    this->node.child(withdrawButtonPath).onClick([this] { onToWithdraw(); });
    // Decided once, at construction; a later change of isCash does not reach this page.
    this->node.child(withdrawBlockPath).setVisible(Constants::isCash());
}

QStringList ProfilePage::elementPaths()
{
    return { headPath, headButtonPath, namePath, depositPath, withdrawPath, totalPath, bonusPath,
        accountPath, depositButtonPath, withdrawButtonPath };
}

void ProfilePage::bindViewData(const IUserModel& profile)
{
    nameInput.setText(QString::fromStdString(profile.name));
    depositText.setText(MoneyText::paise(profile.deposit));
    withdrawText.setText(MoneyText::paise(profile.winnings));
    // The total is deposit plus winnings; the cashback is shown apart as the bonus and is not
    // counted in.
    totalText.setText(MoneyText::paise(profile.deposit + profile.winnings));
    bonusText.setText(MoneyText::paise(profile.cashback));
    accountText.setText(QString::number(profile.uid));
    ImageUtils::GetInstance().SetAsyncImage(QString::fromStdString(profile.img), headImg);
}

void ProfilePage::onNameEditEnded()
{
    const auto& profile = UserApi::userProfileCache;
    // A missing profile counts as not allowed, just like a total deposit of 0.
    if (profile && profile->total_deposit != 0) {
        // The field keeps the typed name; storing it is left to the listeners of the event.
        Constants::EventBus().Post(u"name_update"_s, nameInput.text());
        return;
    }
    PlayerMessage::showText(u"text_modify_information"_s);
    // Puts the cached name back so that the refused text does not stay on show; without a profile
    // the field is emptied.
    nameInput.setText(profile ? QString::fromStdString(profile->name) : QString());
}

void ProfilePage::onTakePhotoBtnClick()
{
    pages.openPage(u"select"_s);
}

void ProfilePage::onToRechargePage()
{
    // A click before the profile has arrived gets a notice and leaves the scene as it is.
    if (!UserApi::userProfileCache) {
        PlayerMessage::show(waitText);
        return;
    }
    ResLoder::loadRecharge();
}

void ProfilePage::onToWithdraw()
{
    if (!UserApi::userProfileCache) {
        PlayerMessage::show(waitText);
        return;
    }
    const auto& kyc = WalletApi::userKycdocCache;
    // Withdrawal needs a cached record, a mobile number and status 200 together. A record with
    // status 200 but no number still leads to "kycdoc".
    ResLoder::loadWallet(
        kyc && !kyc->mobile_no.empty() && kyc->status == 200 ? "withdraw" : "kycdoc");
}
