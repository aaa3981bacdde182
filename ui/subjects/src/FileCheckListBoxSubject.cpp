#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/FileCheckListBoxSubject.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <algorithm>

FileCheckListBoxSubject::FileCheckListBoxSubject(unsigned int productID) : Subject(productID) {}

FileCheckListBoxSubject::~FileCheckListBoxSubject() { m_checkList.clear(); }

bool FileCheckListBoxSubject::appendCheck(unsigned int id) {
    if (std::find(m_checkList.begin(), m_checkList.end(), id) != m_checkList.end()) return false;
    m_checkList.push_back(id);
    return true;
}

bool FileCheckListBoxSubject::removeCheck(unsigned int id) {
    auto found = std::find(m_checkList.begin(), m_checkList.end(), id);
    if (found == m_checkList.end()) return false;
    m_checkList.erase(found);
    return true;
}

void FileCheckListBoxSubject::clearChecks() { m_checkList.clear(); }

FileCheckListBoxSubject::ID_LIST FileCheckListBoxSubject::getCheckList() {
    m_checkList.sort();
    return m_checkList;
}

SubjectFilter* FileCheckListBoxSubject::createFilter() { return new FileCheckListBoxSubjectFilter(this); }

FileCheckListBoxSubjectFilter::FileCheckListBoxSubjectFilter(FileCheckListBoxSubject* subject)
    : SubjectFilter(subject),
      m_pList(subject) {}

FileCheckListBoxSubjectFilter::~FileCheckListBoxSubjectFilter() = default;

bool FileCheckListBoxSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::CheckChange: changeCheck(parameter); break;
    case Command::CheckAllItems: checkAll(parameter); break;
    default: break;
    }
    return true;
}

bool FileCheckListBoxSubjectFilter::isInclude(CommandParameter*) { return false; }

bool FileCheckListBoxSubjectFilter::initUpdate() { return true; }

bool FileCheckListBoxSubjectFilter::checkAll(CommandParameter* parameter) {
    CommandParameter::PARAMETER_LIST* ids = parameter->getParameter("RorozObjectID");
    if (ids == nullptr) return false;
    m_pList->clearChecks();
    for (Parameter* value : *ids) {
        if (auto* id = dynamic_cast<TParameter<unsigned int>*>(value)) m_pList->appendCheck(id->getValue());
    }
    return true;
}

bool FileCheckListBoxSubjectFilter::changeCheck(CommandParameter* parameter) {
    const bool check = getTParameter<bool>(parameter, "Generalbool")->getValue();
    const unsigned int id = getTParameter<DWORD>(parameter, "GeneralDWORD")->getValue();
    const int index = getTParameter<int>(parameter, "GeneralInt")->getValue();
    const bool changed = check ? m_pList->appendCheck(id) : m_pList->removeCheck(id);
    m_pList->setChanged(changed ? index : -1, check);
    return true;
}
