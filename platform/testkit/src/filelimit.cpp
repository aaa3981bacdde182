#include <testkit/filelimit.h>

#include <csignal>
#include <sys/resource.h>

namespace rz::test {

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return;
    m_softBefore = limit.rlim_cur;
    // the write that crosses the limit fails with an error; the signal would end the process
    m_handlerBefore = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    if (!m_active) std::signal(SIGXFSZ, m_handlerBefore);
}

FileSizeLimit::~FileSizeLimit() {
    if (!m_active) return;
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_softBefore;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_handlerBefore);
}

}  // namespace rz::test
