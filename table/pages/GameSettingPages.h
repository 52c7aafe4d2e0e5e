#pragma once

#include "ui/SettingPage.h"

#include <QStringList>

// The settings page of the game table: the lobby's sound and vibration switches.
class GameSettingPages : public SettingPage {
public:
    using SettingPage::SettingPage;

    // The elements the table checks, relative to the page's node: the two switches it shows.
    static QStringList elementPaths()
    {
        return { QStringLiteral("sound/Toggle_sound/Background/Text"),
            QStringLiteral("effect/Toggle_effect/Background/Text") };
    }
};
