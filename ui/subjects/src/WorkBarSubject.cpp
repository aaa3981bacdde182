#include <tarrow/WorkBarSubject.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/Properties.h>

#include <tarrow/Command.h>

namespace {

const char* const kPlaceholder = "(ここに媒体読込を行った業務名称または工事名称が表示されます。)";

}  // namespace

WorkBarSubject::WorkBarSubject(unsigned int productID) : Subject(productID) {}

WorkBarSubject::~WorkBarSubject() = default;

SubjectFilter* WorkBarSubject::createFilter() {
    return new WorkBarSubjectFilter(this);
}

bool WorkBarSubject::setWorkName(const std::string& name) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_workName = name;
    return true;
}

std::string WorkBarSubject::getWorkName() {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_workName;
}

WorkBarSubjectFilter::WorkBarSubjectFilter(WorkBarSubject* subject) : SubjectFilter(subject), m_pWorkBar(subject) {}

WorkBarSubjectFilter::~WorkBarSubjectFilter() = default;

bool WorkBarSubjectFilter::isInclude(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    const unsigned int code = parameter->getType().commandID;
    return code == MenuCommand::FileClose || code == MenuCommand::AllUpdate || code == Command::MediaReadComplete;
}

bool WorkBarSubjectFilter::get(CommandParameter* parameter) {
    if (!isInclude(parameter)) return false;
    switch (parameter->getType().commandID) {
    case MenuCommand::FileClose: return initUpdate();
    case Command::MediaReadComplete:
        return setWorkNameFromProperties(parameter);
    default:
        return true;
    }
}

bool WorkBarSubjectFilter::initUpdate() {
    return setWorkName(kPlaceholder);
}

bool WorkBarSubjectFilter::setWorkName(const std::string& name) {
    return m_pWorkBar->setWorkName(name);
}

bool WorkBarSubjectFilter::setWorkNameFromProperties(CommandParameter* parameter) {
    Properties* properties = getTParameter<Properties*>(parameter, "PropParameter")->getValue();
    return setWorkName(properties != nullptr ? properties->getProperty("WorkName").toString() : std::string());
}
