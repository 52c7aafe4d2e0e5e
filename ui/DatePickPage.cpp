/*
 * Runs a date picker made of three wheels for day, month and year. Call showDateList() before
 * open(): it fills the wheels and sets the target that the page is placed under, and open() then
 * scrolls to today's date. While the page is in use, update() snaps the wheels, reads their
 * centred entries and joins them into data. Closing clears the wheels, so they must be filled
 * again before the next opening.
 */
#include "ui/DatePickPage.h"

#include "ui/DropPlacement.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kDateScale = 1.2;

PickWheel wheelAt(const engine::Node& node, const QString& name)
{
    const QString path = u"list_total/"_s + name;
    return PickWheel(node.child(path), node.child(path + u"/view/content"_s), node, kDateScale);
}

// Normalized positions (1 top, 0 bottom) that put the i-th entry (from 1) on the centre line.
double dayPosition(int i)
{
    // Assumes 31 entries: the 2nd gives 29/29 = 1 and the 31st gives 0, while the 1st lies beyond
    // the top at 1.1.
    return i == 1 ? 1.1 : (31.0 - i) / 29.0;
}

double monthPosition(int i)
{
    return i == 1 ? 1.1 : (12.0 - i) / 10.0;
}

double yearPosition(int i)
{
    return i == 1 ? 1.1 : (10.0 - i) * 0.125;
}

std::optional<int> number(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

DatePickPage::DatePickPage(engine::Node node, engine::Node mask, Today today)
    : PageBase(std::move(node))
    , mask(std::move(mask))
    , dayRect(wheelAt(this->node, u"list_view_day"_s))
    , monthRect(wheelAt(this->node, u"list_view_month"_s))
    , yearRect(wheelAt(this->node, u"list_view_year"_s))
    , _today(std::move(today))
{
}

void DatePickPage::showDateList(engine::Node target, int type, const QStringList& days,
    const QStringList& months, const QStringList& years)
{
    targetNode = std::move(target);
    ejectType = type;
    dayRect.fill(days);
    monthRect.fill(months);
    yearRect.fill(years);
}

void DatePickPage::open()
{
    // Opening a visible page closes it, so the same button can toggle it.
    if (node.isVisible()) {
        close();
        return;
    }
    _isOpen = true;
    mask.show();
    node.show();
    placeBelow(node, targetNode);
    initSelect();
}

void DatePickPage::close()
{
    dayRect.clear();
    monthRect.clear();
    yearRect.clear();
    _isOpen = false;
    mask.hide();
    node.hide();
}

bool DatePickPage::isRunNian(int y)
{
    // 2024 and 2000 are leap years, 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

bool DatePickPage::isMiddleyue(int m)
{
    return m == 4 || m == 6 || m == 9 || m == 11;
}

// Compares numbers, not text, so an entry "05" matches 5. Without a match the wheel stays where it
// is and the result is false.
bool DatePickPage::preselect(PickWheel& wheel, int value, double (*position)(int))
{
    const auto& entries = wheel.entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (number(entries[i].child(u"Text"_s).text()) == value) {
            wheel.scrollToNormalized(position(int(i) + 1));
            wheel.snap();
            return true;
        }
    }
    return false;
}

void DatePickPage::initSelect()
{
    const QDate today = _today();
    preselect(dayRect, today.day(), dayPosition);
    preselect(monthRect, today.month(), monthPosition);
    preselect(yearRect, today.year(), yearPosition);
}

void DatePickPage::update()
{
    for (PickWheel* wheel : { &dayRect, &monthRect, &yearRect })
        wheel->snap();
    for (PickWheel* wheel : { &dayRect, &monthRect, &yearRect }) {
        // A wheel with fewer than four entries ends the pass and leaves the last data unchanged.
        if (wheel->count() < 4)
            return;
    }
    const auto dayText = dayRect.evaluate();
    const auto monthText = monthRect.evaluate();
    const auto yearText = yearRect.evaluate();
    if (yearRect.currentIndex() < 0 || !dayText || !monthText || !yearText)
        return;
    day = *dayText;
    month = *monthText;
    year = *yearText;
    const auto d = number(day);
    const auto m = number(month);
    const auto y = number(year);
    if (!d || !m || !y)
        return;
    // The targets lie close to dayPosition() of the month's last day: 0.03125 for the 30th (1/29,
    // about 0.034), 0.09375 for the 28th and 0.0625 for the 29th.
    if (isMiddleyue(*m) && *d == 31)
        dayRect.scrollToNormalized(0.03125);
    else if (*m == 2 && !isRunNian(*y) && *d >= 29)
        dayRect.scrollToNormalized(0.09375);
    else if (*m == 2 && isRunNian(*y) && *d >= 30)
        dayRect.scrollToNormalized(0.0625);
    // Joins the texts, not the parsed numbers, so leading zeros stay.
    data = day + u'-' + month + u'-' + year;
}
