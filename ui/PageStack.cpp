#include "ui/PageStack.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

PageStack::PageStack(engine::Node root)
    : node(std::move(root))
{
    block = node.find(u"block"_s);
    if (block)
        block.onClick([this] { onBlockClick(); });
}

PageStack::~PageStack()
{
    block.onClick({});
}

void PageStack::add(const QString& name, std::unique_ptr<PageBase> page)
{
    if (pageMap.contains(name))
        throw std::logic_error(u"page %1 is registered twice"_s.arg(name).toStdString());
    pageMap.insert(name, page.get());
    pageList.push_back(std::move(page));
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

QStringList PageStack::pathsUnder(const QString& node, const QStringList& paths)
{
    QStringList out { node };
    for (const QString& path : paths)
        out.append(node + u'/' + path);
    return out;
}
