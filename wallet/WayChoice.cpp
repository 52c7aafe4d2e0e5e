/*
 * Turns the children of one node into a single choice, with no selection stored here: the owner
 * keeps the position and calls mark() to show it. Names and positions convert both ways, with 0
 * and an empty name standing for none.
 */
#include "wallet/WayChoice.h"

#include <algorithm>

using namespace Qt::StringLiterals;

WayChoice::WayChoice(engine::Node ways)
    : node(std::move(ways))
    , buttons(node.children())
{
}

void WayChoice::onPick(const std::function<void(int position)>& picked)
{
    // Each button holds its own copy of the callback, because the reference passed in need not
    // outlive this call.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i].onClick([picked, position = int(i) + 1] { picked(position); });
}

int WayChoice::offer(const std::vector<std::string>& offered)
{
    node.show();
    int first = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Node& way = buttons[i];
        way.hide();
        way.child(u"check"_s).hide();
        if (std::find(offered.begin(), offered.end(), way.name().toStdString()) != offered.end()) {
            way.show();
            if (first == 0)
                first = int(i) + 1;
        }
    }
    // Child order decides, not the order of the offer: with children A, B, C and an offer of C, B
    // the result is 2.
    return first;
}

void WayChoice::mark(int position)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i].child(u"check"_s).setVisible(int(i) + 1 == position);
}

int WayChoice::positionOf(const QString& name) const
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].name() == name)
            return int(i) + 1;
    return 0;
}

QString WayChoice::nameAt(int position) const
{
    return position >= 1 && position <= int(buttons.size()) ? buttons[size_t(position) - 1].name()
                                                            : QString();
}
