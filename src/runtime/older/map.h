/*
 * Adapts the newer map to the older interface. One method both stores and removes, and keys and
 * values are copied into fixed-size arrays by a shared helper, so later changes to the map do not
 * alter the size of an array already given out.
 */
#pragma once

#include <optional>
#include <utility>

#include "runtime/nuv/collections/nuv_map.h"
#include "runtime/older/array.h"

namespace kovira::nuv::older {

template <class K, class V>
class Map {
public:
    int size() const { return data_.size(); }
    std::optional<V> get(const K& key) const { return data_.get(key); }
    bool containsKey(const K& key) const { return data_.containsKey(key); }
    bool contains(const K& key) const { return containsKey(key); }

    /// Setting nothing removes the entry.
    void set(K key, std::optional<V> value) {
        // A value that counts as an empty element is treated like no value at all, so it is not
        // stored.
        if (value && !isEmptyElement(*value)) {
            data_.put(std::move(key), std::move(*value));
        } else {
            data_.remove(key);
        }
    }

    /// Gives the value that was stored.
    std::optional<V> remove(const K& key) {
        // The value is read first, because the entry is gone after the removal.
        std::optional<V> removed = get(key);
        data_.remove(key);
        return removed;
    }

    Array<K> keys() const { return column<K>(&Entry::first); }
    Array<V> values() const { return column<V>(&Entry::second); }

    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

private:
    using Entry = std::pair<const K, V>;

    // The member pointer picks the half of each entry to copy. Both columns walk the same map, so
    // the keys and values of an unchanged map line up.
    template <class T>
    Array<T> column(const T Entry::*field) const {
        Array<T> column(size());
        int index = 0;
        for (const Entry& entry : data_) {
            // Positions run from 1 to size(), so the index rises before the write.
            column.set(++index, entry.*field);
        }
        return column;
    }

    NuvMap<K, V> data_;
};

}  // namespace kovira::nuv::older
