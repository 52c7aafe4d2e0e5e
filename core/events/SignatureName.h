#pragma once

#include <QString>
#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

// Readable names of listener signatures for the typed broadcaster's errors: "Action",
// "Action<int>", "Action<int, QString>". Common types get their usual spelling, others the
// demangled type name.
std::string demangledTypeName(const std::type_info& type);

template <class T> std::string typeName()
{
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, int>)
        return "int";
    else if constexpr (std::is_same_v<U, bool>)
        return "bool";
    else if constexpr (std::is_same_v<U, float>)
        return "float";
    else if constexpr (std::is_same_v<U, double>)
        return "double";
    else if constexpr (std::is_same_v<U, std::int64_t>)
        return "int64";
    else if constexpr (std::is_same_v<U, QString>)
        return "QString";
    else if constexpr (std::is_same_v<U, std::string>)
        return "std::string";
    else if constexpr (std::is_same_v<U, std::any>)
        return "std::any";
    else
        return demangledTypeName(typeid(U));
}

template <class... Args> std::string signatureName()
{
    if constexpr (sizeof...(Args) == 0) {
        return "Action";
    } else {
        std::string joined;
        ((joined += (joined.empty() ? "" : ", ") + typeName<Args>()), ...);
        return "Action<" + joined + ">";
    }
}
