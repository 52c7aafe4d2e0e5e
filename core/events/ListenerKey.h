#pragma once

#include <memory>
#include <string>
#include <typeindex>

// The identity of a registered handler: the receiving object and a handler key. Two keys are equal
// when they name the same receiver and handlers of the same kind that compare equal (the same
// member function, or the same tag text). Callables themselves cannot be compared, so a handler
// given as a plain function object carries a tag chosen by its owner.
class ListenerKey {
public:
    // A member function of the receiver (any pointer-to-member type).
    template <class Method> static ListenerKey member(const void* receiver, Method method)
    {
        return ListenerKey(receiver, std::type_index(typeid(Method)),
            std::make_shared<const Method>(method), &equalAs<Method>);
    }

    // A function object registered for the receiver under a tag.
    static ListenerKey tagged(const void* receiver, std::string tag);

    bool operator==(const ListenerKey& other) const;
    const void* receiver() const { return _receiver; }

private:
    using Equal = bool (*)(const void*, const void*);

    ListenerKey(const void* receiver, std::type_index kind, std::shared_ptr<const void> handler,
        Equal equal);

    template <class T> static bool equalAs(const void* a, const void* b)
    {
        return *static_cast<const T*>(a) == *static_cast<const T*>(b);
    }

    const void* _receiver;
    std::type_index _kind;
    std::shared_ptr<const void> _handler;
    Equal _equal;
};
