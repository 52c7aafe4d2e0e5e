#pragma once

#include "ui/PageBase.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The pages of one scene, registered by name under a root element whose child "block" is the
// blocker they share: tapping it closes every open page, in registration order.
class PageStack {
public:
    explicit PageStack(engine::Node root);
    virtual ~PageStack();
    PageStack(const PageStack&) = delete;
    PageStack& operator=(const PageStack&) = delete;

    // Registers and keeps the page; a name registered twice is a programming error.
    template <typename Page> Page* addPage(const QString& name, std::unique_ptr<Page> page)
    {
        Page* raw = page.get();
        add(name, std::move(page));
        return raw;
    }
    // The page, or null for a name never registered.
    PageBase* getPage(const QString& name) const { return pageMap.value(name, nullptr); }
    // Opens a registered page; an unknown name is a programming error (std::logic_error).
    void openPage(const QString& name);
    void onBlockClick();

    // `node` and each of `paths` below it: the element paths of a page under its element.
    static QStringList pathsUnder(const QString& node, const QStringList& paths);

    engine::Node node;
    engine::Node block;
    QHash<QString, PageBase*> pageMap;
    std::vector<std::unique_ptr<PageBase>> pageList;

private:
    void add(const QString& name, std::unique_ptr<PageBase> page);
};
