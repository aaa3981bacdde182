#include <fennix/auto_lock.h>
#include <fennix/sinchronization_object.h>

auto_lock::auto_lock(sinchronization_object* object) : m_pObject(object) {
    if (m_pObject != nullptr) {
        m_pObject->lock();
    }
}

auto_lock::~auto_lock() {
    if (m_pObject != nullptr) {
        m_pObject->unlock();
    }
}
