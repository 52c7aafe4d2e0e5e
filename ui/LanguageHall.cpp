/*
 * Builds the language page with a reload callback that loads the "hall" scene.
 */
#include "ui/LanguageHall.h"

#include "core/ResLoder.h"

LanguageHall::LanguageHall(engine::Node node, I18n::I18N& i18n, engine::KeyValueStore& store)
    : Language(std::move(node), i18n, store, [] { ResLoder::loadScene(QStringLiteral("hall"), 0); })
{
}
