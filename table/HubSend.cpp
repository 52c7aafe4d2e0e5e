/*
 * Turns a hub call's completion code into true or false, reporting any non-zero code as a failure.
 */
#include "table/HubSend.h"

#include "engine/Log.h"
#include "registry/PlayerMessage.h"

bool hubSent(int completion, const QString& method, const QString& failedText)
{
    if (completion == 0)
        return true;
    engine::log(QStringLiteral("hub: %1 failed").arg(method));
    PlayerMessage::toastMessage(failedText);
    return false;
}
