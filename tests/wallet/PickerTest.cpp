/*
 * Checks the date and list pickers on the transaction page and the KYC page: where they open, what
 * their wheels hold, how a date is kept valid and which field a choice reaches. The tests turn the
 * wheels through the fixture's helpers and compare them with published, the date picker's current
 * text, and with the button or field that shows it. One select_ui serves both pages, which is why
 * a choice left over from one page could turn up on the other.
 */
#include "api/WalletApi.h"
#include "tests/net/TaskRunner.h"
#include "tests/wallet/KycPaths.h"
#include "tests/wallet/WalletFixture.h"
#include "ui/DatePickPage.h"
#include "ui/ListPickPage.h"
#include "wallet/WalletScene.h"

using namespace Qt::StringLiterals;

namespace {

using kyc_paths::address;
using kyc_paths::document;
using kyc_paths::listWheel;

const QString page = u"panel_root/panel_detail/"_s;
const QString wheels = u"select_ui/page_date_pick/list_total/"_s;
const QString day = wheels + u"list_view_day"_s;
const QString month = wheels + u"list_view_month"_s;
const QString year = wheels + u"list_view_year"_s;

class PickerTest : public WalletFixture {
protected:
    void openDatePicker()
    {
        openWallet("transaction");
        click(page + u"conditions/startTime/btn"_s);
        ASSERT_TRUE(visible(u"select_ui/page_date_pick"_s));
        // Lets the wheels come to rest on today before a test turns them.
        settle();
    }
    QString published() const { return scene().datePicker().data; }
};

} // namespace

TEST_F(PickerTest, DatePickerOpensBelowItsButtonOnToday)
{
    openWallet("transaction");
    EXPECT_EQ(published(), QString()) << "nothing is published before the first choice";
    click(page + u"conditions/startTime/btn"_s);
    const engine::Node picker = node(u"select_ui/page_date_pick"_s);
    const engine::Node button = node(page + u"conditions/startTime/btn"_s);
    // Positions are centres and y points up, so equal left edges and picker top on button bottom
    // are checked. With a button centred at 400 and 40 high and a picker 200 high, the picker's
    // centre is 280: 280 + 100 equals 400 - 20.
    const QPointF target = button.positionIn(picker.parent());
    EXPECT_DOUBLE_EQ(picker.position().x() - picker.width() / 2, target.x() - button.width() / 2);
    EXPECT_DOUBLE_EQ(picker.position().y() + picker.height() / 2, target.y() - button.height() / 2);
    settle();
    const QDate today = QDate::currentDate();
    // 32 is expected whatever the current month, so the wheel is not cut to the month's length;
    // days that do not exist are moved back instead.
    EXPECT_EQ(wheelEntries(day).size(), 32);
    EXPECT_EQ(wheelEntries(month).size(), 13);
    EXPECT_EQ(wheelChoice(day), today.toString(u"dd"_s));
    EXPECT_EQ(wheelChoice(month), today.toString(u"MM"_s));
    EXPECT_EQ(wheelChoice(year), QString::number(today.year()));
    EXPECT_EQ(published(), today.toString(u"dd-MM-yyyy"_s));
    EXPECT_EQ(shown(page + u"conditions/startTime/btn/Text"_s), published());
    // The entry on the line is drawn larger.
    const int index = int(wheelEntries(month).indexOf(today.toString(u"MM"_s)));
    EXPECT_DOUBLE_EQ(node(month + u"/view/content"_s).children()[size_t(index)].scale(), 1.2);
}

TEST_F(PickerTest, DaysTheMonthDoesNotHaveMoveBack)
{
    openDatePicker();
    // Year and month come before the day: a 31 picked while the wheel stood on a 30-day month
    // would be moved back.
    pickEntry(year, u"2024"_s);
    pickEntry(month, u"05"_s);
    pickEntry(day, u"31"_s);
    EXPECT_EQ(published(), u"31-05-2024"_s);
    dragWheel(month, -1);
    settle();
    EXPECT_EQ(wheelChoice(month), u"04"_s);
    EXPECT_EQ(wheelChoice(day), u"30"_s) << "April has no 31st";
    EXPECT_EQ(published(), u"30-04-2024"_s);

    // The day steps from 30 to 29 here and to 28 with the year change below, since each change
    // starts from the day already corrected.
    pickEntry(month, u"02"_s);
    settle();
    EXPECT_EQ(wheelChoice(day), u"29"_s) << "February 2024 has a 29th";
    pickEntry(year, u"2023"_s);
    settle();
    EXPECT_EQ(wheelChoice(day), u"28"_s) << "February 2023 has not";
    EXPECT_EQ(published(), u"28-02-2023"_s);
}

TEST_F(PickerTest, TappingTheDateButtonAgainClosesAndEmptiesTheWheels)
{
    openDatePicker();
    click(page + u"conditions/startTime/btn"_s);
    EXPECT_FALSE(visible(u"select_ui/page_date_pick"_s));
    EXPECT_FALSE(visible(u"select_ui/block"_s));
    EXPECT_EQ(wheelEntries(day).size(), 0);

    click(page + u"conditions/type/btn"_s);
    ASSERT_TRUE(visible(u"select_ui/page_list_pick"_s));
    tapPickerBlocker();
    EXPECT_FALSE(visible(u"select_ui/page_list_pick"_s));
    EXPECT_EQ(wheelEntries(u"select_ui/page_list_pick/list_view"_s).size(), 6)
        << "the list picker keeps its entries";
}

// A choice reaches only the field whose button opened the picker: dates and a filter picked on
// the transaction page never become the date of birth or the address proof, and a date of
// birth restored from the record is not blanked by the frames that follow.
TEST_F(PickerTest, ChoicesStayWithTheFieldThatOpenedThePicker)
{
    // Stored before the wallet opens, so the KYC page has a date of birth to restore.
    ASSERT_TRUE(runTask(WalletApi::updatePanInfo("Asha Rao", "ABCDE1234F", "04/05/1990")).value);
    openWallet("transaction");
    click(page + u"conditions/startTime/btn"_s);
    settle();
    pickEntry(year, u"2024"_s);
    tapPickerBlocker();
    click(page + u"conditions/type/btn"_s);
    settle();
    pickEntry(listWheel, text(u"text_transaction_filter_3"_s));
    tapPickerBlocker();
    EXPECT_EQ(shown(page + u"conditions/type/btn/Text"_s), text(u"text_transaction_filter_3"_s));

    click(page + u"close"_s);
    click(u"panel_root/panel_total/content/kyc"_s);
    ASSERT_TRUE(visible(u"panel_root/panel_kyc"_s));
    kycTab(u"kyc"_s);
    ASSERT_TRUE(visible(document));
    // Gives the following frames the chance to overwrite the restored date before it is read.
    settle();
    EXPECT_EQ(shown(document + u"input_birth/Text"_s), u"04/05/1990"_s);
    kycTab(u"address"_s);
    ASSERT_TRUE(visible(address));
    settle();
    EXPECT_NE(shown(address + u"input_proof/Text"_s), text(u"text_transaction_filter_3"_s));
    EXPECT_NE(shown(address + u"input_state/Text"_s), text(u"text_transaction_filter_3"_s));

    // The KYC page's own pickers still fill its fields.
    click(address + u"input_proof"_s);
    pickEntry(listWheel, u"Passport"_s);
    tapPickerBlocker();
    EXPECT_EQ(shown(address + u"input_proof/Text"_s), u"Passport"_s);
}
