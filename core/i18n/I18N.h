#pragma once

#include "core/i18n/LangType.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace engine {
class KeyValueStore;
}

namespace I18n {

// The localization service: one language table at a time, read from "<root>/<lang>.json" (the
// app's resources by default), and the persisted choice under "user_settings_lang".
//
// A missing or unreadable table is logged and leaves no table: every lookup gives none until a
// table loads. A lookup never falls back to the other language or to the key.
class I18N {
public:
    using Table = QHash<QString, QString>;
    using LogSink = std::function<void(const QString&)>;

    explicit I18N(engine::KeyValueStore& store,
        QString resourceRoot = QStringLiteral(":/assets/i18n"), LogSink log = {});

    // Start-up: the stored language, or `lang1` (then stored); its table is loaded.
    void Init(const QString& lang1);
    // The table of `lang`, or none when it is unknown, missing or not a JSON object of texts.
    std::optional<Table> loadLangData(const QString& lang) const;
    // The text under `textId`, or none when no table is loaded or the key is absent.
    std::optional<QString> GetLocalizedText(const QString& textId) const;
    // The same with none as "", for joining texts into messages.
    QString text(const QString& textId) const;
    // Loads `lang`; only when that works it becomes current, is stored and `callBack` runs.
    void switchLang(const QString& lang, const std::function<void()>& callBack = {});

    // The name of the loaded language ("" before Init).
    const QString& lang() const { return _lang; }

    // Never changed after construction.
    LangType CurrentLang = LangType::en;

private:
    engine::KeyValueStore& _store;
    QString _root;
    LogSink _log;
    const QStringList _langType { QStringLiteral("en"), QStringLiteral("hindi") };
    std::optional<Table> _langData;
    QString _lang;
};

} // namespace I18n
