#pragma once

#include "ui/NormalPage.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace engine {
class KeyValueStore;
}
namespace I18n {
class I18N;
}

// The language page of the sign-in scene: two toggles ("en", "hindi") with a check mark each,
// "default" to keep the language and "select" to confirm. Choosing the other language switches
// the localization and runs `reloadScene`, so that every static text is set again.
class Language : public NormalPage {
public:
    Language(engine::Node node, I18n::I18N& i18n, engine::KeyValueStore& store,
        std::function<void()> reloadScene);

    // The elements the page uses, relative to its own element.
    static QStringList elementPaths();

    // Opens with the mark on the language in use.
    void open() override;

    void enClick();
    void hindiClick();
    void defaultClick();
    void selectClick();

    engine::Node en;
    engine::Node hindi;
    engine::Node defaultBtn;
    engine::Node selectBtn;

private:
    void mark(bool english);
    void switchTo(const QString& lang);

    I18n::I18N& _i18n;
    engine::KeyValueStore& _store;
    std::function<void()> _reloadScene;
    engine::Node _enCheck;
    engine::Node _hindiCheck;
    // Whether the "en" mark is shown; kept here because an element's own visibility flag is
    // not readable apart from its ancestors'.
    bool _enMarked = true;
};
