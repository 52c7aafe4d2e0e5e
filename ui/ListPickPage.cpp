/*
 * Runs a one-wheel picker: showListData() sets the target and entries before open() places it, and
 * update() copies the wheel's centred text into `data`.
 */
#include "ui/ListPickPage.h"

#include "ui/DropPlacement.h"

using namespace Qt::StringLiterals;

ListPickPage::ListPickPage(engine::Node node, engine::Node mask)
    : PageBase(std::move(node))
    , mask(std::move(mask))
    , scroll(this->node.child(u"list_view"_s), this->node.child(u"list_view/view/content"_s),
          this->node, 1.1)
{
}

void ListPickPage::showListData(engine::Node target, const QStringList& list)
{
    targetNode = std::move(target);
    scroll.fill(list);
}

void ListPickPage::open()
{
    if (node.isVisible()) {
        close();
        return;
    }
    _isOpen = true;
    mask.show();
    node.show();
    placeBelow(node, targetNode);
}

void ListPickPage::close()
{
    _isOpen = false;
    mask.hide();
    node.hide();
}

void ListPickPage::update()
{
    scroll.snap();
    // Shorter lists still snap, but leave `data` as it was.
    if (scroll.count() < 4)
        return;
    // No result keeps the last choice.
    if (const auto text = scroll.evaluate())
        data = *text;
}

void ListPickPage::clean()
{
    scroll.clear();
}
