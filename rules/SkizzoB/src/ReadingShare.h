// What the pack's checkers share through a reading: an object held for the rule in what a reading
// shares (the engine's rule master cache), made on first use and gone when the cache forgets the
// rule or the reading run ends. The checkers are made for every record: the object of the rule
// last asked is found again without a look-up in that cache.
#pragma once

#include <moldo/RuleMasterCache.h>

#include <memory>
#include <mutex>

class IRule;

namespace mlit_doboku_sekkei_drawing_H16_06 {

// The object of type T held for the rule under the key, made by its default constructor; null
// when the cache cannot hold it.
template <class T>
std::shared_ptr<T> sharedForReading(IRule* rule, const char* key) {
    static std::mutex lock;
    static const IRule* lastRule = nullptr;
    static std::weak_ptr<T> last;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (lastRule == rule) {
            if (std::shared_ptr<T> held = last.lock()) return held;
        }
    }
    std::shared_ptr<T> held = RuleMasterCache::held<T>(rule, key, [] { return std::make_shared<T>(); });
    if (held) {
        std::lock_guard<std::mutex> guard(lock);
        lastRule = rule;
        last = held;
    }
    return held;
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
