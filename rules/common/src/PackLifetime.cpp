#include <rulepack/PackLifetime.h>

namespace rz::pack {

PackLifetime::PackLifetime(const char* name, Release release) : m_trace(name), m_release(release) {}

PackLifetime::~PackLifetime() {
    if (m_release != nullptr) m_release();
}

}  // namespace rz::pack
