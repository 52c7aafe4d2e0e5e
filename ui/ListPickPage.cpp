#include "ui/ListPickPage.h"

using namespace Qt::StringLiterals;

ListPickPage::ListPickPage(engine::Node node, engine::Node mask)
    : DropDownPage(std::move(node), std::move(mask))
    , scroll(this->node.child(u"list_view"_s), this->node.child(u"list_view/view/content"_s),
          this->node, 1.1)
{
}

void ListPickPage::showListData(engine::Node target, const QStringList& list)
{
    targetNode = std::move(target);
    scroll.fill(list);
}

void ListPickPage::update()
{
    scroll.snap();
    if (scroll.count() < 4)
        return;
    if (const auto text = scroll.evaluate())
        data = *text;
}

void ListPickPage::clean()
{
    scroll.clear();
}
