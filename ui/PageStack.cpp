/*
 * Keeps a scene's pages by name, builds the lazy ones on first request and routes taps, keys and
 * queued openings to them. Each registration goes through registerName, whose list of names fixes
 * the order of pageList. pageList owns the pages and pageMap only points at them, so the two
 * change together. A lazy page is built in getPage, which openPage and, through it, showQueued
 * rely on.
 */
#include "ui/PageStack.h"

#include "core/i18n/LocalText.h"
#include "registry/Constants.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

PageStack::PageStack(engine::Node root)
    : node(std::move(root))
{
    block = node.find(u"block"_s);
    if (block) {
        block.onClick([this] { onBlockClick(); });
        block.setPlainCursor();
    }
}

PageStack::~PageStack()
{
    // The handler captures this stack, and the element may outlive it.
    block.onClick({});
}

void PageStack::registerName(const QString& name)
{
    if (_names.contains(name))
        throw std::logic_error(u"page %1 is registered twice"_s.arg(name).toStdString());
    _names.append(name);
}

void PageStack::add(const QString& name, std::unique_ptr<PageBase> page)
{
    // Registered first, so a duplicate name throws before the map or the list has changed.
    registerName(name);
    pageMap.insert(name, page.get());
    pageList.push_back(std::move(page));
}

void PageStack::addLazyPage(const QString& name, PageFactory build)
{
    registerName(name);
    _unbuilt.insert(name, std::move(build));
}

PageBase* PageStack::getPage(const QString& name)
{
    if (PageBase* page = builtPage(name))
        return page;
    // Taking the factory out makes it run at most once; a factory that asks for its own page gets
    // null.
    const PageFactory build = _unbuilt.take(name);
    if (!build)
        return nullptr;
    std::unique_ptr<PageBase> page = build();
    PageBase* raw = page.get();
    // In registration order among the pages built so far.
    const qsizetype rank = _names.indexOf(name);
    // Searched after the build, because a factory may ask for other pages and so change pageList.
    // With A, B and C registered and A and C built, B has rank 1 and goes in before C.
    const auto later = std::find_if(pageList.begin(), pageList.end(),
        [&](const auto& built) { return _names.indexOf(pageMap.key(built.get())) > rank; });
    pageList.insert(later, std::move(page));
    pageMap.insert(name, raw);
    return raw;
}

void PageStack::openPage(const QString& name)
{
    PageBase* page = getPage(name);
    if (!page)
        throw std::logic_error(u"no page named %1"_s.arg(name).toStdString());
    page->open();
}

void PageStack::onBlockClick()
{
    for (const auto& page : pageList)
        if (page->isOpen())
            page->close();
}

bool PageStack::anyOpen() const
{
    for (const auto& page : pageList)
        if (page->isOpen())
            return true;
    return false;
}

PageBase* PageStack::topOpenPage() const
{
    // Pages are siblings under the root: the higher z, then the later child, is drawn on top.
    const auto order
        = [](const PageBase* page) { return std::pair(page->node.z(), page->node.siblingIndex()); };
    PageBase* top = nullptr;
    for (const auto& page : pageList)
        if (page->isOpen() && (!top || order(top) < order(page.get())))
            top = page.get();
    return top;
}

bool PageStack::onKey(engine::Key key)
{
    PageBase* top = topOpenPage();
    if (!top)
        return false;
    // Any key but Back counts as Enter. The key is used up even when the page has no main button.
    if (key == engine::Key::Back)
        top->onClosePageActive();
    else
        top->onEnterKey();
    return true;
}

void PageStack::queuePage(const QString& name)
{
    if (!_names.contains(name))
        throw std::logic_error(u"no page named %1"_s.arg(name).toStdString());
    if (_queuedBefore.contains(name))
        return;
    _queuedBefore.insert(name);
    stack.push_back(name);
}

void PageStack::showQueued()
{
    if (stack.empty() || anyOpen())
        return;
    const QString name = stack.front();
    // Removed before opening, so code run by open() finds the next name at the front.
    stack.pop_front();
    openPage(name);
}

QStringList PageStack::pathsUnder(const QString& node, const QStringList& paths)
{
    QStringList out { node };
    for (const QString& path : paths)
        out.append(node + u'/' + path);
    return out;
}

engine::Node PageStack::buildFromFile(
    const QString& name, const QString& element, const QStringList& paths)
{
    engine::Node page = node.createFromFile(element, node, element);
    // Drawn under the pages registered after it, as the scene lists them.
    for (qsizetype i = _names.indexOf(name) + 1; i < _names.size(); ++i) {
        if (const PageBase* later = builtPage(_names[i])) {
            page.setSiblingIndex(later->node.siblingIndex());
            break;
        }
    }
    LocalText::apply(page, Constants::i18n());
    // The handles are dropped because the lookup itself is the check: a missing element throws
    // here, not when it is first used.
    for (const QString& path : paths)
        page.child(path);
    return page;
}
