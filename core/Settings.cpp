#include "core/Settings.h"

#include "engine/store/KeyValueStore.h"

namespace {

const QString soundKey = QStringLiteral("user_settings_sound");
const QString vibrationKey = QStringLiteral("user_settings_vibration");
const QString hintKey = QStringLiteral("user_settings_hint");
const QString langKey = QStringLiteral("user_settings_lang");

int storedFlag(engine::KeyValueStore& store, const QString& key, int otherwise = 1)
{
    bool ok = false;
    const int value = store.get(key).trimmed().toInt(&ok);
    return ok ? value : otherwise;
}

} // namespace

Settings::Settings(engine::KeyValueStore& store)
    : _store(store)
{
}

void Settings::loadSettings()
{
    sound = storedFlag(_store, soundKey);
    vibration = storedFlag(_store, vibrationKey);
    practiceHint = storedFlag(_store, hintKey, 0);
}

void Settings::updateSound(int value)
{
    sound = value;
    _store.set(soundKey, QString::number(value));
}

void Settings::updateVibration(int value)
{
    vibration = value;
    _store.set(vibrationKey, QString::number(value));
}

void Settings::updatePracticeHint(int value)
{
    practiceHint = value;
    _store.set(hintKey, QString::number(value));
}

void Settings::updateLang(const QString& lang)
{
    _store.set(langKey, lang);
}
