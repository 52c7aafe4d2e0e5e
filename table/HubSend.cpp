#include "table/HubSend.h"

#include "core/events/EventBus.h"
#include "core/events/OptionBase.h"
#include "engine/Log.h"
#include "registry/Constants.h"

engine::Task<bool> sendToHub(QCoro::Task<int> sent, QString method, QString failedText)
{
    if (co_await std::move(sent) == 0)
        co_return true;
    engine::log(QStringLiteral("hub: %1 failed").arg(method));
    OptionBase option;
    option.message = std::move(failedText);
    Constants::EventBus().Post(QStringLiteral("toast_message"), option);
    co_return false;
}
