#pragma once

#include "engine/Keys.h"
#include "ui/PageBase.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

// The pages of one scene, registered by name under a root element whose child "block" is the
// blocker they share: tapping it closes every open page, in registration order. Pages that open
// on their own wait in a queue and are shown one at a time.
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
    // Registers a page built the first time it is asked for (getPage, openPage): until then
    // neither its element nor its controller costs anything. It keeps its place in the
    // registration order.
    using PageFactory = std::function<std::unique_ptr<PageBase>()>;
    void addLazyPage(const QString& name, PageFactory build);
    // The page (built now if it was registered lazily and not built yet), or null for a name
    // never registered.
    PageBase* getPage(const QString& name);
    // The page if it is built, else null.
    PageBase* builtPage(const QString& name) const { return pageMap.value(name, nullptr); }
    // Every registered name, in registration order, built or not.
    const QStringList& pageNames() const { return _names; }
    // Opens a registered page; an unknown name is a programming error (std::logic_error).
    void openPage(const QString& name);
    void onBlockClick();
    bool anyOpen() const;
    // The open page drawn on top of the others, or null.
    PageBase* topOpenPage() const;

    // The back or Enter key for the open page on top; false when no page is open.
    bool onKey(engine::Key key);

    // Queues the page to open on its own: showQueued opens it once no page is open, one queued
    // page at a time, first in first out. Each name is queued once in the life of the stack;
    // asking again later does nothing. An unknown name is a programming error.
    void queuePage(const QString& name);
    // Opens the next queued page when no page is open. Run every frame, never while pages are
    // being closed (a page closing may queue the next).
    void showQueued();

    // `node` and each of `paths` below it: the element paths of a page under its element.
    static QStringList pathsUnder(const QString& node, const QStringList& paths);

protected:
    // Registers the page `name` on the element `element`, made by `make` from it once built: the
    // element comes from the file named in the root's url property `element`, the first time the
    // page is asked for (see buildFromFile).
    template <typename Make>
    void addPageFromFile(const QString& name, const QString& element, QStringList paths, Make make)
    {
        addLazyPage(name, [this, name, element, paths = std::move(paths), make] {
            return make(buildFromFile(name, element, paths));
        });
    }
    // The page element `element` from its file, under the root in registration order, its
    // static texts set and every one of `paths` below it present (else std::runtime_error).
    engine::Node buildFromFile(
        const QString& name, const QString& element, const QStringList& paths);

public:
    engine::Node node;
    engine::Node block;
    // The pages built so far; pageList in registration order.
    QHash<QString, PageBase*> pageMap;
    std::vector<std::unique_ptr<PageBase>> pageList;
    // The pages waiting to open on their own, first in first out.
    std::deque<QString> stack;

private:
    void add(const QString& name, std::unique_ptr<PageBase> page);
    void registerName(const QString& name);

    QStringList _names;
    QHash<QString, PageFactory> _unbuilt;
    QSet<QString> _queuedBefore;
};
