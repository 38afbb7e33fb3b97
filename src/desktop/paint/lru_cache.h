#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace kovira::desktop {

/// Keeps values up to a total cost, and drops those that have gone unused for longest.
template <class Key, class Value>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity) {}

    /// Counts as a use.
    const Value* find(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->value;
    }

    /// A value that costs more than the whole capacity is not kept, nor a second one for a key.
    void insert(const Key& key, Value value, std::size_t cost = 1) {
        if (cost > capacity_ || index_.contains(key)) return;
        entries_.push_front({key, std::move(value), cost});
        index_.emplace(key, entries_.begin());
        cost_ += cost;
        while (cost_ > capacity_) {
            cost_ -= entries_.back().cost;
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
    }

    void clear() {
        index_.clear();
        entries_.clear();
        cost_ = 0;
    }

    std::size_t cost() const { return cost_; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };

    std::size_t capacity_;
    std::size_t cost_ = 0;
    /// The latest used first.
    std::list<Entry> entries_;
    std::map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace kovira::desktop
