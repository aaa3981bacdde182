// A handle shared by reference count: made with one reference, closed and deleted when the
// last reference goes. The count changes atomically, so copies may live on several threads.
#pragma once

#include <atomic>
#include <cstdint>

template <class T, class Derived>
class TReferenceCounted {
public:
    TReferenceCounted(const TReferenceCounted&) = delete;
    TReferenceCounted& operator=(const TReferenceCounted&) = delete;

    T GetCounted() const { return m_counted; }

    void AddRef() { m_count.fetch_add(1, std::memory_order_relaxed); }

    void Release() {
        if (m_count.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            try {
                Close();
            } catch (...) {
                // the handle is gone either way
            }
            delete this;
        }
    }

    int32_t GetCount() const { return m_count.load(std::memory_order_relaxed); }

protected:
    explicit TReferenceCounted(T counted) : m_counted(counted), m_count(1) {}
    virtual void Close() = 0;
    virtual ~TReferenceCounted() = default;

    T m_counted;

private:
    std::atomic<int32_t> m_count;
};
