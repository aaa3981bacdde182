#include <garnox/WorkAreaFactory.h>

WorkAreaFactory::WorkAreaFactory(WorkAreaManager* manager) : m_manager(manager) {}

WorkAreaFactory::~WorkAreaFactory() = default;

WorkAreaManager* WorkAreaFactory::getManager() const {
    return m_manager;
}

bool WorkAreaFactory::constructWorkArea(std::list<std::string>&) {
    return false;
}

bool WorkAreaFactory::constructWorkAreaFolder(std::list<std::string>&) {
    return false;
}

bool WorkAreaFactory::createWorkAreaFileCopy(unsigned int) {
    return false;
}

bool WorkAreaFactory::createWorkAreaFileList(const std::string&, std::list<std::string>&) {
    return false;
}

bool WorkAreaFactory::detachWorkArea() {
    return true;
}

bool WorkAreaFactory::destroyWorkArea() {
    return false;
}

bool WorkAreaFactory::serialize() {
    return false;
}

bool WorkAreaFactory::deserialize() {
    return false;
}

bool WorkAreaFactory::isValidateFolder(const std::string&) {
    return false;
}
