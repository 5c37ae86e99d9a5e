/*
 * Holds the fixed names under which the object stream keeps enum values and lists, and maps C++
 * types to the stream's primitive types at compile time.
 */
#pragma once

#include <string_view>

#include "core/nrbf/format.h"
#include "core/record/schema.h"

namespace quelmora {

/// How the object stream spells what a record's members are made of.
namespace Stored {

constexpr std::string_view ENUM_VALUE = "value__";

// The .NET name of the generic list, where `1 stands for one type parameter. This name and the
// field names below must match .NET's letter for letter.
constexpr std::string_view LIST_CLASS = "System.Collections.Generic.List`1";
constexpr std::string_view LIST_ITEMS = "_items";
constexpr std::string_view LIST_SIZE = "_size";
constexpr std::string_view LIST_CHANGES = "_version";

// Compares exact types, so `short` or `const int` gives `None` and fails the `Primitive` concept
// below.
template <class Type>
constexpr Nrbf::PrimitiveType PRIMITIVE = std::is_same_v<Type, bool>    ? Nrbf::PrimitiveType::Boolean
                                          : std::is_same_v<Type, int>   ? Nrbf::PrimitiveType::Int32
                                          : std::is_same_v<Type, float> ? Nrbf::PrimitiveType::Single
                                                                        : Nrbf::PrimitiveType::None;

template <class Type>
concept Primitive = PRIMITIVE<Type>
!= Nrbf::PrimitiveType::None;

template <class Type>
concept Enumeration = std::is_enum_v<Type>;

}  // namespace Stored

}  // namespace quelmora
