/*
 * Creates one button per amount and keeps the chosen mark. A tap only calls the handler; the mark
 * moves when the owner calls choose.
 */
#include "wallet/PresetAmounts.h"

#include "registry/MoneyText.h"

#include <QMetaObject>

using namespace Qt::StringLiterals;

PresetAmounts::PresetAmounts(const engine::Node& page, engine::Node holder_,
    const std::vector<int>& amounts, Colours colours, const Picked& picked)
    : holder(std::move(holder_))
    , _colours(std::move(colours))
{
    for (const int amount : amounts) {
        engine::Node button = page.copyTemplate(u"item"_s, holder, u"item"_s);
        button.show();
        button.child(u"count"_s).setText(MoneyText::rupees(amount));
        // The handler and the button are captured by copy, since the constructor's references do
        // not outlive it.
        button.onClick([picked, button, amount] { picked(button, amount); });
        buttons.push_back(button);
    }
    clear();
    // The holder lays its copies out at once, so that they can be tapped in this frame.
    QMetaObject::invokeMethod(holder.item(), "forceLayout");
}

// Clearing first leaves at most one preset marked, whichever was chosen before.
void PresetAmounts::choose(const engine::Node& button)
{
    clear();
    button.child(u"select"_s).show();
    button.child(u"count"_s).setColor(_colours.chosen);
}

void PresetAmounts::clear()
{
    for (engine::Node& button : buttons) {
        button.child(u"select"_s).hide();
        button.child(u"count"_s).setColor(_colours.normal);
    }
}
