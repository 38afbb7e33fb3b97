/*
 * Checks at compile time that a type offers a map's operations, and relies on `List` to check what
 * `keys` returns.
 */
#pragma once

#include <concepts>
#include <optional>

#include "runtime/nuv/collections/list.h"

namespace kovira::nuv {

/// What every map from `K` to `V` offers.
template <class M, class K, class V>
concept Map = requires(M map, K key, V value, void (*visit)(const K&, const V&)) {
    { map.size() } -> std::same_as<int>;
    { map.get(key) } -> std::same_as<std::optional<V>>;
    map.put(key, value);
    // A map need only accept its own type here, not every other map from `K` to `V`.
    map.putAll(map);
    map.remove(key);
    map.removeAll();
    { map.isEmpty() } -> std::same_as<bool>;
    { map.containsKey(key) } -> std::same_as<bool>;
    { map.keys() } -> List<K>;
    map.forEach(visit);
};

}  // namespace kovira::nuv
