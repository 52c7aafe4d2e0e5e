/*
 * Lists the wallet's transactions for a chosen type and date range and opens the detail sheet of a
 * tapped row. The server is asked by type only; fetch applies the date range to the reply and
 * initItems puts the remaining records into reused rows. The date fields' texts are themselves the
 * stored range, parsed again whenever it is needed. A status refresh made in the sheet comes back
 * as a "data_refresh" event, which updates the profile, the matching row and the sheet. Records
 * that change the balances also post "user_profile_update".
 */
#include "wallet/TransationDetail.h"

#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "ui/DatePickPage.h"
#include "ui/ListPickPage.h"
#include "ui/PageStack.h"
#include "wallet/TransactionDates.h"
#include "wallet/WalletToday.h"

#include <QMetaObject>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Both ends are included, and 3 becomes "03", matching the day and month format of
// TransactionDates.
QStringList twoDigits(int from, int to)
{
    QStringList texts;
    for (int i = from; i <= to; ++i)
        texts.append(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    return texts;
}

// Trimmed: the Won and Lost labels lead with a space for the ledger rows they end.
QString filterText(int number)
{
    return PlayerMessage::text(u"text_transaction_filter_%1"_s.arg(number)).trimmed();
}

// The constructor looks nodes up by these paths and elementPaths lists them, so one definition
// keeps the two in step.
const QString typePath = u"conditions/type/btn"_s;
const QString startPath = u"conditions/startTime/btn"_s;
const QString endPath = u"conditions/endTime/btn"_s;
const QString searchPath = u"conditions/search"_s;
const QString listPath = u"ScrollView"_s;
const QString itemsPath = u"ScrollView/Viewport/Content"_s;
const QString detailPath = u"panel_result"_s;
const QString emptyPath = u"empty"_s;
// Under the sheet of one transaction.
const QStringList detailPaths { u"content/view_detail"_s, u"content/bg"_s, u"bg/top/close"_s,
    u"content/Button"_s };

// A completed deposit or a refunded withdrawal: money the balances hold once it is listed.
bool movedTheBalances(const ITransactionModel& record)
{
    return record.order
        && ((record.order->type == 1 && record.order->status == 1)
            || (record.order->type == 2 && record.order->status == 3));
}

} // namespace

// The texts are looked up under their buttons, so the class must declare each button before its
// text: members are initialised in declaration order. The 1 and 2 given to onTimeBtnClick mark the
// start and end field.
TransationDetail::TransationDetail(
    engine::Node node, engine::Flows& flows, DatePickPage& datePicker, ListPickPage& listPicker)
    : NormalPage(std::move(node))
    , typeBtn(this->node.child(typePath))
    , typeText(typeBtn.child(u"Text"_s))
    , startTimeBtn(this->node.child(startPath))
    , endTimeBtn(this->node.child(endPath))
    , startTimeText(startTimeBtn.child(u"Text"_s))
    , endTimeText(endTimeBtn.child(u"Text"_s))
    , searchBtn(this->node.child(searchPath))
    , listView(this->node.child(listPath))
    , itemRoot(this->node.child(itemsPath))
    , detailView(this->node.child(detailPath), flows)
    , emptyNode(this->node.child(emptyPath))
    , _flows(flows)
    , _datePicker(datePicker)
    , _listPicker(listPicker)
    , _refresh(
          Constants::EventBus(), u"data_refresh"_s, this, &TransationDetail::onTransactionRefresh)
{
    searchBtn.onClick([this] { onSearchBtnClick(); });
    typeBtn.onClick([this] { onTypeBtnClick(typeBtn); });
    startTimeBtn.onClick([this] { onTimeBtnClick(startTimeBtn, 1); });
    endTimeBtn.onClick([this] { onTimeBtnClick(endTimeBtn, 2); });
}

TransationDetail::~TransationDetail() = default;

QStringList TransationDetail::elementPaths()
{
    return QStringList { typePath, typePath + u"/Text"_s, startPath, startPath + u"/Text"_s,
        endPath, endPath + u"/Text"_s, searchPath, listPath, itemsPath, emptyPath }
    + PageStack::pathsUnder(detailPath, detailPaths);
}

// The defaults have to be set before the fetch: they reset typeNumber, which is passed on here,
// and the date texts, which fetch reads later.
void TransationDetail::open()
{
    NormalPage::open();
    setDefaultCondition();
    fetchTransactionList(typeNumber);
}

// On 15 January 2024 the range becomes 15-12-2023 to 15-01-2024.
void TransationDetail::setDefaultCondition()
{
    typeNumber = 0;
    typeText.setText(filterText(0));
    const QDate now = walletToday();
    endTimeText.setText(TransactionDates::dateText(now));
    startTimeText.setText(TransactionDates::dateText(TransactionDates::defaultStart(now)));
}

// A range that runs backwards shrinks to its start day: 10-03-2023 to 05-03-2023 searches 10 March
// alone. Both texts are converted to the start of their day, so equal dates are left as they are.
void TransationDetail::onSearchBtnClick()
{
    const auto start = TransactionDates::conditionTimeChangeTs(startTimeText.text(), false);
    const auto end = TransactionDates::conditionTimeChangeTs(endTimeText.text(), false);
    if (start && end && *end < *start)
        endTimeText.setText(startTimeText.text());
    fetchTransactionList(typeNumber);
}

void TransationDetail::fetchTransactionList(int number)
{
    _flows.spawn(u"fetchTransactionList"_s, fetch(number));
}

engine::Task<> TransationDetail::fetch(int number)
{
    const auto reply = co_await WalletApi::getTransactionList(number);
    // The rows of the last successful fetch stay on screen.
    if (!reply.succ) {
        PlayerMessage::show(
            PlayerMessage::text(u"text_Fetch_Failed"_s) + QString::fromStdString(reply.msg));
        co_return;
    }
    // Read after the reply has arrived, so the range applied is the one in the fields at that
    // moment, even if it changed during the request.
    const auto start = TransactionDates::conditionTimeChangeTs(startTimeText.text(), false);
    const auto end = TransactionDates::conditionTimeChangeTs(endTimeText.text(), true);
    std::vector<ITransactionModel> kept;
    // A successful reply without data counts as an empty list, which clears the rows and shows the
    // empty notice.
    for (const ITransactionModel& record : reply.data.value_or(std::vector<ITransactionModel> {})) {
        // created_at is in seconds and the range in milliseconds. Both ends are included, so
        // 05-03-2023 to 05-03-2023 keeps that whole day.
        const std::int64_t at = record.created_at * 1000;
        // If either date text cannot be parsed, no record is kept.
        if (start && end && *start <= at && at <= *end)
            kept.push_back(record);
    }
    transactionList = kept;
    initItems(transactionList);
    emptyNode.setVisible(transactionList.empty());
    // A deposit paid, or a withdrawal refunded, since the balances were fetched (paid in a
    // browser elsewhere, with no way back to the app) shows here first: fetch them again.
    if (std::any_of(transactionList.begin(), transactionList.end(), movedTheBalances))
        Constants::EventBus().Post(u"user_profile_update"_s);
}

void TransationDetail::initItems(const std::vector<ITransactionModel>& list)
{
    // The rows of the fetch before are rebound to the new records (making a row costs far more
    // than binding one); those left over go. Only the rows of the last fetch are shown and
    // tappable, each opening its own record.
    while (items.size() > list.size()) {
        items.back()->node.destroy();
        items.pop_back();
    }
    for (size_t i = 0; i < list.size(); ++i) {
        // With the surplus rows gone, i never passes items.size(): three rows and five records
        // rebind rows 0 to 2, then add rows 3 and 4.
        if (i == items.size()) {
            engine::Node row = node.copyTemplate(u"item"_s, itemRoot, u"item"_s);
            row.show();
            items.push_back(std::make_unique<TransactionItemView>(row));
        }
        TransactionItemView& view = *items[i];
        view.bindViewData(list[i], int(i));
        // The handler holds its own copy because `list` refers to transactionList, which the next
        // successful fetch replaces.
        const ITransactionModel record = list[i];
        view.node.onClick([this, record] { onItemClick(record); });
    }
    // The column places its rows when the window next lays out; taps may come sooner.
    QMetaObject::invokeMethod(itemRoot.item(), "forceLayout");
    listView.setScrollY(0);
}

void TransationDetail::onItemClick(const ITransactionModel& data)
{
    detailView.node.show();
    detailView.bindViewData(data);
}

// The position in this list is the filter number, the same 0 to 4 that setTypeStr searches.
void TransationDetail::onTypeBtnClick(engine::Node target)
{
    QStringList filters;
    for (int i = 0; i <= 4; ++i)
        filters.append(filterText(i));
    _listPicker.showListData(target, filters);
    _listPicker.open();
}

// selectType has to be set before a date is picked, because setTimeStr receives only the text and
// uses it to choose the field.
void TransationDetail::onTimeBtnClick(engine::Node target, int type)
{
    selectType = type;
    QStringList years;
    const int year = walletToday().year();
    // Ten years, newest first: 2024 down to 2015 when the current year is 2024.
    for (int y = year; y > year - 10; --y)
        years.append(QString::number(y));
    _datePicker.showDateList(target, 0, twoDigits(1, 31), twoDigits(1, 12), years);
    _datePicker.open();
}

void TransationDetail::setTimeStr(const QString& str)
{
    (selectType == 1 ? startTimeText : endTimeText).setText(str);
}

// Finds the number by comparing label texts, so the five labels must differ in every language. A
// text that matches none leaves typeNumber unchanged. The list itself changes only with the next
// fetch.
void TransationDetail::setTypeStr(const QString& str)
{
    typeText.setText(str);
    for (int i = 0; i <= 4; ++i)
        if (filterText(i) == str)
            typeNumber = i;
}

// Reads the records from the rows rather than from transactionList, so a row rebound by a status
// refresh gives its new record.
std::vector<ITransactionModel> TransationDetail::getDataItems() const
{
    std::vector<ITransactionModel> records;
    for (const auto& view : items)
        records.push_back(view->itemData);
    return records;
}

// The pointer form of any_cast gives null for an empty or differently typed payload, and such an
// event is ignored.
void TransationDetail::onTransactionRefresh(const std::any& data)
{
    if (const auto* record = std::any_cast<ITransactionModel>(&data))
        _flows.spawn(u"onTransactionRefresh"_s, refreshHandOver(*record));
}

// Takes the record by value because the event's data may be gone by the time the profile request
// returns.
engine::Task<> TransationDetail::refreshHandOver(ITransactionModel data)
{
    co_await UserApi::getProfile();
    // Collected after the wait, since a fetch finishing meanwhile may have rebound or removed
    // rows.
    const std::vector<ITransactionModel> records = getDataItems();
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].transaction_id != data.transaction_id)
            continue;
        for (const auto& view : items)
            if (view->itemData.transaction_id == data.transaction_id)
                view->bindViewData(data, int(i));
        break;
    }
    // Runs even when the record is not among the rows, for example after a search with another
    // range.
    detailView.bindViewData(data);
    // A completed deposit or refunded withdrawal makes the balances shown elsewhere out of date.
    if (movedTheBalances(data))
        Constants::EventBus().Post(u"user_profile_update"_s);
}
