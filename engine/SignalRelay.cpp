/*
 * Connects a signal looked up by its text signature to a std::function. bind() reuses the item's
 * relay for that signal or creates one as the item's child, fire() runs the stored function, and
 * silence() empties it while the connection stays.
 */
#include "engine/SignalRelay.h"

#include "engine/Log.h"

#include <QMetaMethod>

using namespace Qt::StringLiterals;

namespace engine {

SignalRelay::SignalRelay(QObject* item, int signalIndex)
    : QObject(item)
    , _signalIndex(signalIndex)
{
}

bool SignalRelay::bind(QObject* item, const char* signature, std::function<void()> handler)
{
    const QMetaObject* meta = item->metaObject();
    const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(signature).constData());
    if (index < 0)
        return false;
    // Reusing the relay keeps one connection per signal, so binding again does not run two
    // handlers.
    for (QObject* child : item->children()) {
        auto* relay = qobject_cast<SignalRelay*>(child);
        if (relay && relay->_signalIndex == index) {
            relay->_handler = std::move(handler);
            return true;
        }
    }
    auto* relay = new SignalRelay(item, index);
    relay->_handler = std::move(handler);
    const QMetaMethod slot
        = relay->metaObject()->method(relay->metaObject()->indexOfSlot("fire()"));
    QObject::connect(item, meta->method(index), relay, slot);
    return true;
}

void SignalRelay::silence(QObject* root)
{
    if (!root)
        return;
    for (SignalRelay* relay : root->findChildren<SignalRelay*>())
        relay->_handler = nullptr;
}

void SignalRelay::fire()
{
    if (!_handler)
        return;
    // Runs a copy, as the handler may call bind() or silence() and so replace the function while
    // it executes.
    const std::function<void()> run = _handler;
    try {
        run();
    } catch (const std::exception& e) {
        log(u"%1 handler of %2 failed: %3"_s.arg(
            QString::fromLatin1(parent()->metaObject()->method(_signalIndex).name()),
            parent()->objectName(), QString::fromUtf8(e.what())));
    }
}

} // namespace engine
