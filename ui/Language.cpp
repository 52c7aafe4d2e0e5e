/*
 * Lets the user mark a language and confirm it. A click on either language only moves the mark;
 * selectClick() then compares the mark with the stored language and either switches or merely
 * closes. Both ways set the same flag in the store.
 */
#include "ui/Language.h"

#include "core/i18n/I18N.h"
#include "engine/store/KeyValueStore.h"

using namespace Qt::StringLiterals;

namespace {

const QString enPath = u"bg/en/tottle"_s;
const QString hindiPath = u"bg/hindi/tottle"_s;
const QString checkName = u"check"_s;
const QString defaultPath = u"bg/default"_s;
const QString selectPath = u"bg/select"_s;

const QString langKey = u"user_settings_lang"_s;
const QString langSettedKey = u"lang_setted"_s;
const QString langSetted = u"HASSET"_s;
const QString english = u"en"_s;
const QString hindiName = u"hindi"_s;

} // namespace

// The parameter `node` is moved into the base first, so the lookups use this->node; the check
// marks come from `en` and `hindi`, which are declared, and so built, before them.
Language::Language(engine::Node node, I18n::I18N& i18n, engine::KeyValueStore& store,
    std::function<void()> reloadScene)
    : NormalPage(std::move(node))
    , en(this->node.child(enPath))
    , hindi(this->node.child(hindiPath))
    , defaultBtn(this->node.child(defaultPath))
    , selectBtn(this->node.child(selectPath))
    , _i18n(i18n)
    , _store(store)
    , _reloadScene(std::move(reloadScene))
    , _enCheck(en.child(checkName))
    , _hindiCheck(hindi.child(checkName))
{
    en.onClick([this] { enClick(); });
    hindi.onClick([this] { hindiClick(); });
    defaultBtn.onClick([this] { defaultClick(); });
    selectBtn.onClick([this] { selectClick(); });
    mark(_i18n.lang() != hindiName);
}

QStringList Language::elementPaths()
{
    return { enPath, enPath + u'/' + checkName, hindiPath, hindiPath + u'/' + checkName,
        defaultPath, selectPath };
}

void Language::open()
{
    // Drops a mark left unconfirmed at the last closing.
    mark(_i18n.lang() != hindiName);
    NormalPage::open();
}

void Language::enClick()
{
    mark(true);
}

void Language::hindiClick()
{
    mark(false);
}

void Language::defaultClick()
{
    _store.set(langSettedKey, langSetted);
    close();
}

void Language::selectClick()
{
    // With "en" stored and Hindi marked this switches to "hindi"; with "en" stored and marked it
    // only sets the flag and closes.
    const bool storedEnglish = _store.get(langKey) == english;
    if (_enMarked && !storedEnglish)
        switchTo(english);
    else if (!_enMarked && storedEnglish)
        switchTo(hindiName);
    else
        defaultClick();
}

void Language::mark(bool english)
{
    _enMarked = english;
    _enCheck.setVisible(english);
    _hindiCheck.setVisible(!english);
}

void Language::switchTo(const QString& lang)
{
    _store.set(langSettedKey, langSetted);
    // A language that does not load changes nothing and reloads nothing.
    _i18n.switchLang(lang, _reloadScene);
}
