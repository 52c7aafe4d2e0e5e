#pragma once

#include "ui/PageBase.h"
#include "ui/PickWheel.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// The date picker: day, month and year wheels dropped down below the element that opened it.
// Every frame (update) it publishes the date under the centre line as "dd-MM-yyyy" in `data`,
// putting a day the month does not have back onto the month's last day. Consumers read `data`;
// it keeps the last choice, also while the picker is hidden.
class DatePickPage : public PageBase {
public:
    using Today = std::function<QDate()>;

    // `node` is the picker ("page_date_pick"), `mask` the stack's blocker.
    DatePickPage(engine::Node node, engine::Node mask, Today today);

    void showDateList(engine::Node targetNode, int ejectType, const QStringList& days,
        const QStringList& months, const QStringList& years);
    // Toggles: a picker already shown closes instead.
    void open() override;
    void close() override;
    void update();

    static bool isRunNian(int year);
    static bool isMiddleyue(int month);

    engine::Node targetNode;
    engine::Node mask;
    QString data;
    QString day;
    QString month;
    QString year;
    int ejectType = 0;
    PickWheel dayRect;
    PickWheel monthRect;
    PickWheel yearRect;

private:
    void initSelect();
    // Scrolls `wheel` to the entry of `value`; false when no entry has it.
    static bool preselect(PickWheel& wheel, int value, double (*position)(int));

    Today _today;
};
