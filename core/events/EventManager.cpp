#include "core/events/EventManager.h"

namespace {

std::string format(
    std::string text, const std::string& a0, const std::string& a1 = {}, const std::string& a2 = {})
{
    const std::pair<const char*, const std::string*> args[]
        = { { "{0}", &a0 }, { "{1}", &a1 }, { "{2}", &a2 } };
    for (const auto& [placeholder, value] : args) {
        const auto at = text.find(placeholder);
        if (at != std::string::npos)
            text.replace(at, 3, *value);
    }
    return text;
}

} // namespace

EventManager& EventManager::_instance()
{
    static EventManager instance;
    return instance;
}

std::string EventManager::addError(
    EventType type, const std::string& current, const std::string& adding)
{
    return format(
        "尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
        EventTypeName(type), current, adding);
}

std::string EventManager::unknownEventError(EventType type)
{
    return format("移除监听错误：没有事件码{0}", EventTypeName(type));
}

std::string EventManager::emptyChainError(EventType type)
{
    return format("移除监听错误：事件{0}没有对应的委托", EventTypeName(type));
}

std::string EventManager::removeError(
    EventType type, const std::string& current, const std::string& removing)
{
    return format(
        "移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
        EventTypeName(type), current, removing);
}

std::string EventManager::broadcastError(EventType type)
{
    return format("广播事件错误：事件{0}对应委托具有不同的类型", EventTypeName(type));
}
