#pragma once
// A string-keyed cache with a cost budget (bytes, entries, whatever the owner counts) that
// drops the least recently used entries when an insert goes over it. The entry just inserted
// is always kept, even alone over budget. A pointer from find() or insert() is valid only
// until the next insert.

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace sv {

template <typename Value>
class LruCache {
public:
    explicit LruCache(std::size_t budget) : budget_(budget) {}

    Value* find(const std::string& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    Value& insert(const std::string& key, Value value, std::size_t cost) {
        if (const auto old = index_.find(key); old != index_.end()) erase(old->second);
        order_.push_front(Item{key, std::move(value), cost});
        index_.emplace(key, order_.begin());
        used_ += cost;
        while (used_ > budget_ && order_.size() > 1) erase(std::prev(order_.end()));
        return order_.front().value;
    }

    std::size_t used() const { return used_; }
    std::size_t size() const { return order_.size(); }

private:
    struct Item {
        std::string key;
        Value value;
        std::size_t cost;
    };
    void erase(typename std::list<Item>::iterator it) {
        used_ -= it->cost;
        index_.erase(it->key);
        order_.erase(it);
    }

    std::size_t budget_;
    std::size_t used_ = 0;
    std::list<Item> order_;
    std::unordered_map<std::string, typename std::list<Item>::iterator> index_;
};

}  // namespace sv
