#pragma once

#include "ui/Language.h"

// The lobby's language page: the sign-in scene's page, reloading the lobby after a switch.
class LanguageHall : public Language {
public:
    LanguageHall(engine::Node node, I18n::I18N& i18n, engine::KeyValueStore& store);
};
