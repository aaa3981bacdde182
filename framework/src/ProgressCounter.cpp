#include <garnox/ProgressCounter.h>

#include <algorithm>
#include <cstdint>

ProgressCounter::ProgressCounter(int32_t minimum, int32_t maximum) : m_min(minimum), m_max(maximum), m_pos(minimum) {}

ProgressCounter::~ProgressCounter() = default;

void ProgressCounter::step() {
    if (m_pos < m_max) ++m_pos;
}

int32_t ProgressCounter::getPos() const { return m_pos; }

void ProgressCounter::setPos(int32_t pos) {
    if (pos <= m_max) m_pos = pos;
}

void ProgressCounter::offsetPos(int32_t delta) {
    // Widened so that a large offset cannot wrap around.
    const int64_t moved = std::max<int64_t>(static_cast<int64_t>(m_pos) + delta, INT32_MIN);
    m_pos = static_cast<int32_t>(std::min<int64_t>(moved, m_max));
}

void ProgressCounter::setRange(int32_t minimum, int32_t maximum) {
    m_min = minimum;
    m_max = maximum;
    if (m_pos < m_min) m_pos = m_min;
    if (m_pos > m_max) m_pos = m_max;
}

void ProgressCounter::setRange(int32_t maximum) {
    m_max = maximum;
    if (m_pos > m_max) m_pos = m_max;
}

void ProgressCounter::getRange(int32_t& minimum, int32_t& maximum) const {
    minimum = m_min;
    maximum = m_max;
}

int32_t ProgressCounter::getMax() const { return m_max; }
