// A disk that fills up while a test writes, without a file system of its own: while a
// FileSizeLimit lives, no file of this process grows past `bytes` (a write beyond fails, as on a
// full disk, instead of ending the process). Process-wide: keep it to the steps that should fail.
#pragma once

#include <cstdint>

namespace rz::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set (nothing is limited then).
    bool active() const { return m_active; }

private:
    bool m_active = false;
    std::uint64_t m_softBefore = 0;
    void (*m_handlerBefore)(int) = nullptr;
};

}  // namespace rz::test
