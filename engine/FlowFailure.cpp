/*
 * Turns the exception being handled into text, rethrowing cancellation.
 */
#include "engine/FlowFailure.h"

#include "engine/Log.h"
#include "engine/Task.h"

namespace engine {

QString failureText()
{
    try {
        // Outside a catch block this bare throw would call std::terminate.
        throw;
    } catch (const FlowCancelled&) {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}

void logFailure(const QString& context)
{
    log(context + QStringLiteral(": ") + failureText());
}

} // namespace engine
