#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

// Shares what was loaded under a key for as long as anybody holds it.
template <typename T>
class WeakCache {
public:
    template <typename Load>
    std::shared_ptr<T> get(const std::string& key, Load load) {
        std::shared_ptr<T> value = entries_[key].lock();
        if (!value) entries_[key] = value = load();
        return value;
    }

private:
    std::map<std::string, std::weak_ptr<T>> entries_;
};

}  // namespace engine
