/*
 * Keeps a plain, unowned pointer to an object for callers to fetch.
 */
#include <garnox/IRorozInfo.h>

IRorozInfo::IRorozInfo(IRoroz* target) : m_target(target) {}

IRorozInfo::~IRorozInfo() = default;

IRoroz* IRorozInfo::getTarget() const {
    return m_target;
}
