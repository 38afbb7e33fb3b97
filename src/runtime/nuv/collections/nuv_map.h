#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

#include "runtime/nuv/collections/nuv_list.h"

namespace kovira::nuv {

/// Values by key. Callers must not rely on the order of the keys.
template <class K, class V>
class NuvMap {
public:
    class View;

    NuvMap() = default;
    NuvMap(std::initializer_list<std::pair<const K, V>> entries) : data_(entries) {}

    int size() const { return static_cast<int>(data_.size()); }
    bool isEmpty() const { return data_.empty(); }
    bool containsKey(const K& key) const { return data_.contains(key); }

    std::optional<V> get(const K& key) const {
        const auto found = data_.find(key);
        if (found == data_.end()) return std::nullopt;
        return found->second;
    }

    void put(K key, V value) { data_.insert_or_assign(std::move(key), std::move(value)); }

    void putAll(const NuvMap& other) {
        for (const auto& [key, value] : other) {
            put(key, value);
        }
    }

    void remove(const K& key) { data_.erase(key); }
    void removeAll() { data_.clear(); }

    NuvList<K> keys() const {
        NuvList<K> keys;
        for (const auto& entry : data_) {
            keys.add(entry.first);
        }
        return keys;
    }

    /// Visits the keys that the map has at the start and still has at their turn, so the visitor may change the map.
    template <class Visit>
    void forEach(Visit visit) const {
        for (const K& key : keys()) {
            if (const std::optional<V> value = get(key)) visit(key, *value);
        }
    }

    View asTable() const& { return View(*this); }
    View asTable() const&& = delete;

    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

private:
    std::map<K, V> data_;
};

/// A table whose reads fall through to a map, which must outlive it. What is written to it stays in it.
template <class K, class V>
class NuvMap<K, V>::View {
public:
    explicit View(const NuvMap& map) : map_(&map) {}

    std::optional<V> get(const K& key) const { return written_.containsKey(key) ? written_.get(key) : map_->get(key); }
    void put(K key, V value) { written_.put(std::move(key), std::move(value)); }

private:
    const NuvMap* map_;
    NuvMap written_;
};

}  // namespace kovira::nuv
