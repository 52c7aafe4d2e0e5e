/*
 * Shows one of several help texts beside a column of tabs. The constructor collects tabs and texts
 * in the same order, so one index selects both, and the clicks lead to leftItemClick. A single
 * highlight node is moved onto the chosen tab instead of each tab having its own.
 */
#include "lobby/HowToPlay.h"

#include "core/Config.h"

using namespace Qt::StringLiterals;

namespace {

const QString leftPath = u"bg/left"_s;
const QString rightPath = u"bg/right"_s;
const QString checkPath = u"bg/left/Checkmark"_s;
const QString closePath = u"bg/close"_s;

// Indices start at 0 but element names at 1: index 0 is "tab1" and index 7 is "tab8".
QString tabName(int i)
{
    return u"tab"_s + QString::number(i + 1);
}

QString textName(int i)
{
    return u"page"_s + QString::number(i + 1);
}

} // namespace

HowToPlay::HowToPlay(engine::Node node)
    : NormalPage(std::move(node))
    , left(this->node.child(leftPath))
    , right(this->node.child(rightPath))
    , check(this->node.child(checkPath))
{
    for (int i = 0; i < tabCount; ++i) {
        _tabs.push_back(left.child(tabName(i)));
        _texts.push_back(right.child(textName(i)));
        _tabs.back().onClick([this, i] { leftItemClick(i); });
    }
    this->node.child(closePath).onClick([this] { close(); });
}

QStringList HowToPlay::elementPaths()
{
    QStringList paths { checkPath + u"/Label"_s, closePath };
    for (int i = 0; i < tabCount; ++i) {
        paths.append(leftPath + u'/' + tabName(i) + u"/Background/Label"_s);
        paths.append(rightPath + u'/' + textName(i));
    }
    return paths;
}

void HowToPlay::open()
{
    NormalPage::open();
    // Reopening starts at the first tab, whatever was shown last.
    leftItemClick(0);
}

void HowToPlay::close()
{
    if (!Config::register_)
        NormalPage::close();
}

void HowToPlay::leftItemClick(int index)
{
    if (index < 0 || index >= tabCount)
        return;
    for (int i = 0; i < tabCount; ++i)
        _texts[std::size_t(i)].setVisible(i == index);
    const engine::Node& tab = _tabs[std::size_t(index)];
    // The highlight covers the tab's own label, so it takes over the tab's text as well as its
    // position.
    check.setPosition(tab.position());
    check.child(u"Label"_s).setText(tab.child(u"Background/Label"_s).text());
}
