#pragma once

#include "ui/PageStack.h"

#include <QStringList>

class Daily;
class Message;
class PhotoSelect;
class ProfilePage;

// The lobby's page stack, registered by name ("more", "setting_page", "profile", "practice",
// "daily", "firstCharge", "message", "select", "how", "language", "invoice", "review"). Each page
// is built the first time it is asked for: its element from the QML file the page root names in
// its property of the same name, drawn in the scene's order among the pages built so far, then its
// controller.
class HallPages : public PageStack {
public:
    explicit HallPages(engine::Node root);
    ~HallPages() override;

    // The elements of every page, relative to the page root.
    static QStringList elementPaths();

    // The pages the lobby itself talks to, built when first asked for.
    Daily& daily();
    Message& message();
    PhotoSelect& select();
    ProfilePage& profile();

    // The inbox shows the fetched messages: now when it is built, else once it is.
    void bindMessages();

private:
    template <typename Page> Page& page(const QString& name)
    {
        return static_cast<Page&>(*getPage(name));
    }

    bool _messagesFetched = false;
};
