#pragma once

#include "api/WalletModels.h"
#include "core/events/BusSubscription.h"
#include "engine/Flows.h"
#include "ui/NormalPage.h"
#include "wallet/TransactionDetailView.h"
#include "wallet/TransactionItemView.h"

#include <QString>
#include <QStringList>
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

class DatePickPage;
class ListPickPage;

// The transaction page: the player's money movements for a date range and a type filter, one
// row per entry, and the detail sheet of a tapped row. Each fetch replaces the rows of the one
// before (rows are reused, the extra ones destroyed); a refused fetch keeps them.
class TransationDetail : public NormalPage {
public:
    TransationDetail(engine::Node node, engine::Flows& flows, DatePickPage& datePicker,
        ListPickPage& listPicker);
    ~TransationDetail() override;
    // The elements of the page, relative to its node.
    static QStringList elementPaths();

    void open() override;
    void setDefaultCondition();
    void fetchTransactionList(int typeNumber);
    void initItems(const std::vector<ITransactionModel>& list);
    void onItemClick(const ITransactionModel& data);
    void onSearchBtnClick();
    void onTypeBtnClick(engine::Node target);
    void onTimeBtnClick(engine::Node target, int type);
    void setTimeStr(const QString& str);
    void setTypeStr(const QString& str);
    std::vector<ITransactionModel> getDataItems() const;
    void onTransactionRefresh(const std::any& data);

    engine::Node typeBtn;
    engine::Node typeText;
    engine::Node startTimeBtn;
    engine::Node endTimeBtn;
    engine::Node startTimeText;
    engine::Node endTimeText;
    engine::Node searchBtn;
    engine::Node listView;
    engine::Node itemRoot;
    TransactionDetailView detailView;
    engine::Node emptyNode;
    std::vector<ITransactionModel> transactionList;
    std::vector<std::unique_ptr<TransactionItemView>> items;
    int typeNumber = 0;
    int selectType = 1;

private:
    engine::Task<> fetch(int typeNumber);
    engine::Task<> refreshHandOver(ITransactionModel data);

    engine::Flows& _flows;
    DatePickPage& _datePicker;
    ListPickPage& _listPicker;
    BusSubscription _refresh;
};
