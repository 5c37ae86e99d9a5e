#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace quelmora {

/// Values of several types, by key.
template <class... Types>
using TypedValues = std::map<std::string, std::variant<Types...>, std::less<>>;

/// The fallback also stands in for a value of another type.
template <class T, class... Types>
T ValueOr(const TypedValues<Types...>& values, std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace quelmora
