// A copy of a short list of pointers taken under a lock, so that the walk over it calls out with
// no lock held: a few sit in place, a longer list goes to the heap.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace fennix {

template <class T>
class FewCopy {
public:
    template <class List>
    explicit FewCopy(const List& list) : m_count(list.size()) {
        if (m_count <= kFew) {
            std::copy(list.begin(), list.end(), m_few);
            m_first = m_few;
        } else {
            m_many.assign(list.begin(), list.end());
            m_first = m_many.data();
        }
    }
    FewCopy(const FewCopy&) = delete;
    FewCopy& operator=(const FewCopy&) = delete;

    T* const* begin() const { return m_first; }
    T* const* end() const { return m_first + m_count; }

private:
    static constexpr size_t kFew = 8;
    size_t m_count;
    T* m_few[kFew];
    std::vector<T*> m_many;
    T* const* m_first = nullptr;
};

}  // namespace fennix
