#include <fennix/ObserverComposite.h>

ObserverComposite::ObserverComposite() = default;

ObserverComposite::~ObserverComposite() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_observers.clear();
}

std::vector<Observer*> ObserverComposite::snapshot() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_observers;
}

bool ObserverComposite::initUpdate() {
    bool all = true;
    for (Observer* observer : snapshot()) {
        if (!observer->initUpdate()) {
            all = false;
        }
    }
    return all;
}

bool ObserverComposite::update(CommandParameter* parameter) {
    bool any = false;
    for (Observer* observer : snapshot()) {
        if (observer->update(parameter)) {
            any = true;
        }
    }
    return any;
}

bool ObserverComposite::append(Observer* observer) {
    if (observer == nullptr) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_observers.push_back(observer);
    observer->setParent(this);
    return true;
}

Observer* ObserverComposite::indexOf(unsigned int index) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return index < m_observers.size() ? m_observers[index] : nullptr;
}

unsigned int ObserverComposite::getCount() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return static_cast<unsigned int>(m_observers.size());
}

Observer* ObserverComposite::operator[](unsigned int index) {
    return indexOf(index);
}

std::vector<Observer*>& ObserverComposite::getObserverList() {
    return m_observers;
}
