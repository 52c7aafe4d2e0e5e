/*
 * Applies the i18n texts to a scene's tree and, where a message layer exists, hands it a callback
 * that does the same for a box node.
 */
#include "app/SceneSetup.h"

#include "core/i18n/LocalText.h"
#include "registry/Constants.h"
#include "ui/MessageUI.h"

void prepareScene(const engine::SceneContext& context)
{
    LocalText::apply(context.root, Constants::i18n());
    if (engine::Node layer = context.root.find(QStringLiteral("MessageUI")))
        layer.attach(std::make_unique<MessageUI>(layer, Constants::EventBus(),
            QUrl(QStringLiteral("qrc:/assets/ui/")),
            [](engine::Node box) { LocalText::apply(box, Constants::i18n()); }));
}
