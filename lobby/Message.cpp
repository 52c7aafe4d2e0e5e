/*
 * Keeps the inbox list and its detail box in step with the shared message cache. bindViewData
 * builds the rows, a tapped row calls showBoxContent, and that either offers the collect button or
 * reports the notice as read at once. Both ways end in look, which tells the server and then posts
 * a profile update. A collected reward leaves the cache here, after the server has accepted it,
 * while a notice has already been taken out by its row.
 */
#include "lobby/Message.h"

#include "api/UserApi.h"
#include "core/i18n/LocalText.h"
#include "engine/store/KeyValueStore.h"
#include "lobby/MessageItemView.h"
#include "lobby/ShortDate.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "ui/ButtonLock.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString rootPath = u"ScrollView/Viewport/Content"_s;
const QString contentPath = u"content"_s;
const QString boxTextPath = u"content/Text"_s;
const QString collectPath = u"content/Button"_s;
const QString boxClosePath = u"content/close"_s;
const QString emptyPath = u"empty"_s;
const QString templateName = u"item"_s;
const QString shownKey = u"messageShowDate"_s;

} // namespace

Message::Message(engine::Node node)
    : NormalPage(std::move(node))
    , content(this->node.child(contentPath))
    , itemRoot(this->node.child(rootPath))
    , textEmpty(this->node.child(emptyPath))
    , _boxText(this->node.child(boxTextPath))
    , _collect(this->node.child(collectPath))
{
    item = itemRoot;
    // The open detail box covers the rows: a tap on it must not open the row below.
    content.blockInput();
    _collect.onClick([this] { getReward(); });
    this->node.child(boxClosePath).onClick([this] { closeBox(); });
}

QStringList Message::elementPaths()
{
    return { rootPath, contentPath, boxTextPath, collectPath, boxClosePath, emptyPath };
}

void Message::open()
{
    NormalPage::open();
    Constants::store().set(shownKey, todayShortDate());
}

void Message::onClosePageActive()
{
    if (content.isVisible())
        closeBox();
    else
        close();
}

void Message::bindViewData()
{
    const auto& cache = UserApi::messageCache;
    textEmpty.setVisible(cache.empty());
    // The old rows go before new ones are made, so calling this again replaces the list instead of
    // adding to it.
    for (engine::Node& row : _rows)
        row.destroy();
    _rows.clear();
    for (std::size_t i = 0; i < cache.size(); ++i) {
        // Copies are named by position: two messages give "item0" and "item1".
        engine::Node row
            = item.copyTemplate(templateName, itemRoot, templateName + QString::number(i));
        // The copied row gets its localised texts first; the message's own title is set after that
        // by the view.
        LocalText::apply(row, Constants::i18n());
        row.show();
        row.attach(std::make_unique<MessageItemView>(row, *this))->bindViewData(cache[i]);
        _rows.push_back(row);
    }
}

void Message::showBoxContent(const MessageModel& data)
{
    // Stored before getReward can run, since getReward takes its message from here.
    rewardData = data;
    content.show();
    _boxText.setText(QString::fromStdString(data.messageDetails));
    // Type 1 is a reward and waits for the button; any other type is sent as read straight away.
    _collect.setVisible(data.messageType == 1);
    if (data.messageType != 1)
        getReward();
}

void Message::getReward()
{
    // look gets its own copy, so opening another message during the request does not change the
    // one being handled.
    if (rewardData)
        _flows.spawn(u"lookMessage"_s, look(*rewardData));
}

engine::Task<> Message::look(MessageModel message)
{
    const bool reward = message.messageType == 1;
    CommonResult<nlohmann::json> reply;
    if (reward) {
        ButtonLock busy(_collect);
        reply = co_await UserApi::lookMessage(message.id, message.messageType);
    } else {
        // A notice is read without the collect button: locking it would leave the next reward
        // opened before this reply arrives with a button that does nothing.
        reply = co_await UserApi::lookMessage(message.id, message.messageType);
    }
    // A notice fails silently because the player did not ask for anything; a refused reward shows
    // the server's text and stays in the cache.
    if (!reply.succ) {
        if (reward)
            PlayerMessage::show(reply.msg);
        co_return;
    }
    if (reward) {
        PlayerMessage::show(reply.msg);
        auto& cache = UserApi::messageCache;
        // Looked up by id after the reply, because the cache may have changed during the wait and
        // a position taken earlier could be stale.
        const auto it = std::find_if(cache.begin(), cache.end(),
            [&message](const MessageModel& m) { return m.id == message.id; });
        if (it != cache.end())
            cache.erase(it);
        // The box stays open with its text, but without the button the reward cannot be collected
        // a second time from it.
        _collect.hide();
        bindViewData();
        // Awaited before the event below, so listeners are told after the profile request has
        // finished.
        co_await UserApi::getProfile();
    }
    Constants::EventBus().Post(u"user_profile_update"_s);
}

void Message::closeBox()
{
    content.hide();
    _boxText.setText(QString());
}
