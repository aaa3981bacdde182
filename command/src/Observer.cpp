#include <fennix/Observer.h>

Observer::Observer() : m_pSubject(nullptr), m_pTargetWindow(nullptr), m_pParent(nullptr) {}

Observer::~Observer() = default;

bool Observer::initUpdate() {
    return m_pSubject != nullptr;
}

Subject* Observer::getSubject() {
    return m_pSubject;
}

CWnd* Observer::getTargetWindow() {
    return m_pTargetWindow;
}

bool Observer::setTargetWindow(CWnd* window) {
    m_pTargetWindow = window;
    return true;
}

unsigned int Observer::isEnable(unsigned int commandID) {
    return 0;
}

bool Observer::setParent(Observer* parent) {
    m_pParent = parent;
    return true;
}

Observer* Observer::getParent() {
    return m_pParent;
}
