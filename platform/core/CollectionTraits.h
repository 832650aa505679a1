/*
 * Picks a hash per key type by overloading VxHashKeyOf, with HashKey forwarding to it, and decides
 * equality in CompareElements, which compares CString elements with text keys through Compare and
 * everything else through operator==.
 */
#pragma once

#include <concepts>
#include <cstring>
#include <type_traits>

#include "platform/core/BasicTypes.h"
#include "platform/core/CString.h"

// How the collection templates hash and compare elements. An application may
// specialise HashKey and CompareElements for its own key types.
inline UINT VxHashText(const char* text, std::size_t length) noexcept
{
    // FNV-1a: cheap and spreads short German words well.
    UINT hash = 2166136261u;
    for (std::size_t i = 0; i < length; ++i) {
        // Bytes are widened as unsigned so code page letters above 0x7F hash the same whether char
        // is signed or not.
        hash ^= static_cast<unsigned char>(text[i]);
        hash *= 16777619u;
    }
    return hash;
}

inline UINT VxHashKeyOf(const char* key) noexcept
{
    return key == nullptr ? 0 : VxHashText(key, std::strlen(key));
}

inline UINT VxHashKeyOf(const CString& key) noexcept
{
    return VxHashText(key.GetString(), static_cast<std::size_t>(key.GetLength()));
}

template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
UINT VxHashKeyOf(T key) noexcept
{
    const auto value = static_cast<unsigned long long>(key);
    // Folds the upper 32 bits onto the lower ones so wide keys keep their high bits in the hash;
    // negative values are sign-extended first.
    return static_cast<UINT>(value ^ (value >> 32));
}

template <typename T>
UINT VxHashKeyOf(T* key) noexcept
{
    const auto value = reinterpret_cast<std::uintptr_t>(key);
    // Shifting by 4 drops low bits that alignment usually leaves zero.
    return static_cast<UINT>((value >> 4) ^ (value >> 32));
}

template <typename ARG_KEY>
UINT HashKey(ARG_KEY key)
{
    return VxHashKeyOf(key);
}

template <typename TYPE, typename ARG_TYPE>
BOOL CompareElements(const TYPE* element, const ARG_TYPE* key)
{
    if constexpr (std::is_same_v<std::decay_t<TYPE>, CString> && std::is_convertible_v<ARG_TYPE, const char*>) {
        return element->Compare(static_cast<const char*>(*key)) == 0;
    } else {
        return *element == *key;
    }
}
