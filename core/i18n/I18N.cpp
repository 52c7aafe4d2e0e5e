/*
 * Keeps one language table in memory and answers text lookups from it. Init picks the language
 * from the store or the caller's default, and switchLang replaces it later; both read the table
 * through loadLangData, which reports each failure to the log and returns none. Lookups before
 * Init find no table and give none.
 */
#include "core/i18n/I18N.h"

#include "engine/store/KeyValueStore.h"

#include <QDebug>
#include <QFile>
#include <nlohmann/json.hpp>

namespace I18n {

namespace {

const QString langKey = QStringLiteral("user_settings_lang");

} // namespace

I18N::I18N(engine::KeyValueStore& store, QString resourceRoot, LogSink log)
    : _store(store)
    , _root(std::move(resourceRoot))
    , _log(
          log ? std::move(log) : LogSink([](const QString& line) { qWarning().noquote() << line; }))
{
}

void I18N::Init(const QString& lang1)
{
    _langData.reset();
    QString lang = _store.get(langKey);
    // An empty stored value counts as no choice yet, so the default is saved and later starts
    // ignore lang1.
    if (lang.isEmpty()) {
        lang = lang1;
        _store.set(langKey, lang);
    }
    // Set even when the table then fails to load, so lang() can name a language that has no texts.
    _lang = lang;
    _langData = loadLangData(lang);
}

std::optional<I18N::Table> I18N::loadLangData(const QString& lang) const
{
    // The name comes from the store: only the known languages name a file.
    if (!_langType.contains(lang)) {
        _log(QStringLiteral("i18n: unknown language \"%1\"; no texts loaded").arg(lang));
        return std::nullopt;
    }
    const QString path = _root + u'/' + lang + QStringLiteral(".json");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        _log(QStringLiteral("i18n: language table %1 cannot be read (%2)")
                 .arg(path, file.errorString()));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // With exceptions turned off, malformed text gives a discarded value, which the is_object
    // check below rejects.
    const nlohmann::json json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!json.is_object()) {
        _log(QStringLiteral("i18n: language table %1 is not a JSON object of texts").arg(path));
        return std::nullopt;
    }
    Table table;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            table.insert(
                QString::fromStdString(key), QString::fromStdString(value.get<std::string>()));
        else
            _log(QStringLiteral("i18n: %1: \"%2\" is not a text; skipped")
                     .arg(path, QString::fromStdString(key)));
    }
    return table;
}

std::optional<QString> I18N::GetLocalizedText(const QString& textId) const
{
    if (!_langData)
        return std::nullopt;
    const auto found = _langData->constFind(textId);
    if (found == _langData->constEnd())
        return std::nullopt;
    return *found;
}

QString I18N::text(const QString& textId) const
{
    return GetLocalizedText(textId).value_or(QString());
}

// Loads into a local first, so a failed load leaves the current table, name and stored choice
// untouched. The callback runs last and already sees the new language.
void I18N::switchLang(const QString& lang, const std::function<void()>& callBack)
{
    std::optional<Table> table = loadLangData(lang);
    if (!table)
        return;
    _langData = std::move(table);
    _lang = lang;
    _store.set(langKey, lang);
    if (callBack)
        callBack();
}

} // namespace I18n
