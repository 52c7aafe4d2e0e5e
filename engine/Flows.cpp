/*
 * Starts flows under one owner record and, on destruction, marks that record dead and has the
 * frame clock wake their delays to unwind.
 */
#include "engine/Flows.h"

#include "engine/Engine.h"
#include "engine/Log.h"

using namespace Qt::StringLiterals;

namespace engine {

Flows::Flows(QString owner)
    : _owner(std::make_shared<FlowOwner>(FlowOwner { true, std::move(owner) }))
{
}

Flows::~Flows()
{
    _owner->alive = false;
    if (Engine* engine = Engine::current())
        engine->clock().ownerEnded();
}

void Flows::spawn(QString context, Task<> task)
{
    auto handle = task.release();
    if (!handle)
        return;
    auto& promise = handle.promise();
    // Set before resume(), since the flow may run to its end inside that call.
    promise._owner = _owner;
    promise._detached = true;
    promise._context = std::move(context);
    handle.resume();
}

namespace detail {

void reportDetachedEnd(
    const FlowOwner* owner, const QString& context, const std::exception_ptr& error) noexcept
{
    if (!error)
        return;
    QString what;
    try {
        std::rethrow_exception(error);
    } catch (const FlowCancelled&) {
        return;
    } catch (const std::exception& e) {
        what = QString::fromUtf8(e.what());
    } catch (...) {
        what = u"unknown error"_s;
    }
    // A throw out of this noexcept function would end the program, so a failure to log is dropped.
    try {
        log(u"flow %1 of %2 failed: %3"_s.arg(context, owner ? owner->name : u"nobody"_s, what));
    } catch (...) {
    }
}

} // namespace detail

} // namespace engine
