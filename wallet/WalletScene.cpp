/*
 * Runs the wallet scene: builds the pickers and the page stack, opens the requested page, loads
 * the data the pages show and carries picker choices to them. The constructor makes the pickers
 * before the panels, which take references to them. start() opens a page before the first request,
 * so the player has it in view while the profile, the withdrawal ways and the KYC record are
 * fetched one after another. From then on update() works by polling: it reads the pickers' state
 * and the pages' open flags each frame.
 */
#include "wallet/WalletScene.h"

#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/ResLoder.h"
#include "engine/Delay.h"
#include "engine/Engine.h"
#include "engine/FlowFailure.h"
#include "engine/Log.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "ui/DatePickPage.h"
#include "ui/ListPickPage.h"
#include "wallet/BalancePanel.h"
#include "wallet/KycPanel.h"
#include "wallet/RechargePanel.h"
#include "wallet/TransationDetail.h"
#include "wallet/WalletPanels.h"
#include "wallet/WalletToday.h"
#include "wallet/WithdrawPanel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString pagesPath = u"panel_root"_s;
const QString toolsPath = u"select_ui"_s;
const QString datePickPath = u"page_date_pick"_s;
const QString listPickPath = u"page_list_pick"_s;

} // namespace

// Members are destroyed in reverse order of declaration: the subscription first, then the panels,
// and only then the tools stack holding the pickers the panels refer to. Declaring tools after
// _panels would leave the panels with dangling references during destruction.
WalletScene::WalletScene(const engine::SceneContext& context)
    : SceneController(context)
    , tools(std::make_unique<PageStack>(root().child(toolsPath)))
    , _profileUpdate(
          Constants::EventBus(), u"user_profile_update"_s, this, &WalletScene::onUserProfileUpdate)
{
    for (const QString& path : elementPaths())
        root().child(path);
    ResLoder::changeLand();
    _datePicker = tools->addPage(u"date_pick"_s,
        std::make_unique<DatePickPage>(tools->node.child(datePickPath), tools->block, walletToday));
    _listPicker = tools->addPage(u"list_pick"_s,
        std::make_unique<ListPickPage>(tools->node.child(listPickPath), tools->block));
    _panels = std::make_unique<WalletPanels>(
        root().child(pagesPath), flows, *_datePicker, *_listPicker);
}

WalletScene::~WalletScene() = default;

QStringList WalletScene::elementPaths()
{
    return QStringList { u"MessageUI"_s, pagesPath + u"/block"_s, toolsPath + u"/block"_s,
        toolsPath + u'/' + datePickPath, toolsPath + u'/' + listPickPath }
    + PageStack::pathsUnder(pagesPath, WalletPanels::elementPaths());
}

void WalletScene::start()
{
    flows.spawn(u"start"_s, startSteps());
}

engine::Task<> WalletScene::startSteps()
{
    const auto& opts = ResLoder::loadOpts();
    QString page = opts ? QString::fromStdString(opts->page) : u"balance"_s;
    // An unknown name falls back to "balance", which WalletPanels registers in its constructor, so
    // the getPage call below has a page to return.
    if (!_panels->getPage(page)) {
        engine::log(u"wallet: no page %1, opening the balance page"_s.arg(page));
        page = u"balance"_s;
    }
    engine::Node element = _panels->getPage(page)->node;
    element.show();
    element.setPosition(0, 0);
    _panels->openPage(page);
    // The load options are last read here, before the first co_await, so the steps below do not
    // depend on them staying the same while a request is out.
    if (opts && opts->rechargeData)
        _panels->recharge().onRechargeCallback(*opts->rechargeData, opts->transactionId);

    co_await getUserProfile();
    co_await getWithdrawMethod();
    co_await refreshKycdoc();
}

engine::Task<> WalletScene::getUserProfile()
{
    const auto reply = co_await UserApi::getProfile();
    if (reply.succ && reply.data)
        _panels->balance().bindViewData(*reply.data);
}

engine::Task<> WalletScene::getWithdrawMethod()
{
    const auto reply = co_await WalletApi::getWithdrawMethods();
    if (reply.succ && reply.data)
        _panels->withdraw().initWithdrawWay(*reply.data);
}

engine::Task<> WalletScene::refreshKycdoc()
{
    // A cached record is shown at once and the server's replaces it when it comes. On a refusal
    // the cached one stays in view behind the message; a success without data changes nothing.
    if (WalletApi::userKycdocCache)
        _panels->balance().updateKycData(WalletApi::userKycdocCache);
    const auto reply = co_await WalletApi::getKycdoc();
    if (!reply.succ) {
        PlayerMessage::show(
            PlayerMessage::text(u"text_Failed_KYC"_s) + QString::fromStdString(reply.msg));
        co_return;
    }
    if (reply.data)
        _panels->balance().updateKycData(*reply.data);
}

void WalletScene::onUserProfileUpdate()
{
    flows.spawn(u"onUserProfileUpdate"_s, updateProfile());
}

double WalletScene::profileRetryDelay(int retry)
{
    // The clamp keeps the shift between 0 and 5: retry 4 gives 1 << 3 = 8, retry 6 gives 32, which
    // is cut to 30, and retry 8 still shifts by 5.
    return std::min(30.0, double(1 << std::clamp(retry - 1, 0, 5)));
}

// Only a request that throws is repeated; a reply ends the flow even when it is a refusal. If no
// request is answered, nine go out in all, with 1+2+4+8+16+30+30+30 = 121 seconds of pauses
// between them.
engine::Task<> WalletScene::updateProfile()
{
    for (int retry = 0;; ++retry) {
        std::optional<CommonResult<IUserModel>> reply;
        QString failure;
        try {
            reply = co_await UserApi::getProfile();
        } catch (...) {
            // Kept for the log lines after the handler; the pause has to wait until then too,
            // since C++ does not allow co_await inside a catch block.
            failure = engine::failureText();
        }
        if (reply) {
            if (reply->succ && reply->data)
                _panels->balance().bindViewData(*reply->data);
            co_return;
        }
        // No reply: try again after a growing pause, a bounded number of times.
        if (retry >= maxProfileRetries) {
            engine::log(u"wallet: profile update gave up: %1"_s.arg(failure));
            co_return;
        }
        const double pause = profileRetryDelay(retry + 1);
        engine::log(u"wallet: profile update failed, again in %1 s"_s.arg(pause));
        co_await engine::delay(pause);
    }
}

void WalletScene::update(double dt)
{
    (void)dt;
    KycPanel& kyc = _panels->kyc();
    TransationDetail& transaction = _panels->transaction();

    // A picker's choice goes only to the field that opened it, and only while it is open: a
    // choice kept from before must not overwrite what a page set itself (a date of birth
    // restored from the record, the transaction page's default dates), and a choice made on
    // one page never lands on another.
    _datePicker->update();
    if (_datePicker->isOpen() && !_datePicker->data.isEmpty()) {
        const engine::Node& target = _datePicker->targetNode;
        if (target == kyc.documentView.dobBtn)
            kyc.setDocumentStr(_datePicker->data);
        else if (target == transaction.startTimeBtn || target == transaction.endTimeBtn)
            transaction.setTimeStr(_datePicker->data);
    }

    _listPicker->update();
    if (_listPicker->isOpen() && !_listPicker->data.isEmpty()) {
        const engine::Node& target = _listPicker->targetNode;
        if (target == kyc.addressView.stateBtn || target == kyc.addressView.proofBtn)
            kyc.setAddressStr(_listPicker->data);
        else if (target == transaction.typeBtn)
            transaction.setTypeStr(_listPicker->data);
    }

    returnToBalance();
}

bool WalletScene::onKey(engine::Key key)
{
    return tools->onKey(key) || _panels->onKey(key);
}

// Opens the balance page once no page in the stack is open. The pending load is tested first:
// without that, closing the balance page to leave would open it again in the frames before the
// next scene takes over.
void WalletScene::returnToBalance()
{
    // Closing any other page comes back home; closing the home page leaves the wallet.
    if (engine().isLoadPending())
        return;
    for (const auto& page : _panels->pageList)
        if (page->isOpen())
            return;
    _panels->balance().open();
}
