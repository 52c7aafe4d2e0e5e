#include "core/events/ListenerKey.h"

ListenerKey::ListenerKey(
    const void* receiver, std::type_index kind, std::shared_ptr<const void> handler, Equal equal)
    : _receiver(receiver)
    , _kind(kind)
    , _handler(std::move(handler))
    , _equal(equal)
{
}

ListenerKey ListenerKey::tagged(const void* receiver, std::string tag)
{
    return ListenerKey(receiver, std::type_index(typeid(std::string)),
        std::make_shared<const std::string>(std::move(tag)), &equalAs<std::string>);
}

bool ListenerKey::operator==(const ListenerKey& other) const
{
    return _receiver == other._receiver && _kind == other._kind
        && _equal(_handler.get(), other._handler.get());
}
