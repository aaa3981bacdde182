#include <garnox/IRoroz.h>

IRoroz::IRoroz(ROROZ_TYPE type) : m_lock(false), m_type(type), m_id(0) {}

IRoroz::IRoroz(const IRoroz& other) = default;

IRoroz& IRoroz::operator=(const IRoroz& other) = default;

IRoroz::~IRoroz() = default;

std::string& IRoroz::getName() {
    return m_name;
}

void IRoroz::setName(const std::string& name) {
    m_name = name;
}

void IRoroz::setLock(bool lock) {
    m_lock = lock;
}

bool IRoroz::isLock() {
    return m_lock;
}

void IRoroz::setID(unsigned int id) {
    m_id = id;
}

unsigned int IRoroz::getID() {
    return m_id;
}

ROROZ_TYPE IRoroz::getType() {
    return m_type;
}

void IRoroz::setType(ROROZ_TYPE type) {
    m_type = type;
}
