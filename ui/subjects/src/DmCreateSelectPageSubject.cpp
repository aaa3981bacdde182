#include <tarrow/DmCreateSelectPageSubject.h>

#include <tarrow/Command.h>
#include <tarrow/WndType.h>

#include <fennix/CommandParameter.h>
#include <garnox/Properties.h>

DmCreateSelectPageSubject::DmCreateSelectPageSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) {}

DmCreateSelectPageSubject::~DmCreateSelectPageSubject() = default;

unsigned int DmCreateSelectPageSubject::pageNumber() const { return WizardPage::DmCreateSelect; }

SubjectFilter* DmCreateSelectPageSubject::createFilter() { return new DmCreateSelectPageSubjectFilter(this); }

bool DmCreateSelectPageSubject::initData() {
    m_createFolder.clear();
    m_mediaSize = kDefaultMediaSize;
    return true;
}

bool DmCreateSelectPageSubject::getData(Properties* properties) {
    if (properties == nullptr) return false;
    properties->setProperty("DmCreatePath", MasterItem(m_createFolder));
    properties->setProperty("DmMediaMax", MasterItem(std::to_string(m_mediaSize)));
    return true;
}

DmCreateSelectPageSubjectFilter::DmCreateSelectPageSubjectFilter(Subject* subject)
    : MediaReadPageBaseSubjectFilter(subject) {}

DmCreateSelectPageSubjectFilter::~DmCreateSelectPageSubjectFilter() = default;

DmCreateSelectPageSubject* DmCreateSelectPageSubjectFilter::page() {
    return dynamic_cast<DmCreateSelectPageSubject*>(m_pSubject);
}

bool DmCreateSelectPageSubjectFilter::get(CommandParameter* parameter) { return dispatch(parameter); }

bool DmCreateSelectPageSubjectFilter::onPageCommand(unsigned int commandID, CommandParameter* parameter) {
    switch (commandID) {
    case Command::DmPagesReset: return initUpdate();
    case Command::DmCollectPageData: return getData(parameter);
    case Command::DmMediaSizeReset: return true;
    default: return false;
    }
}

bool DmCreateSelectPageSubjectFilter::isInclude(CommandParameter*) { return false; }

bool DmCreateSelectPageSubjectFilter::initUpdate() {
    DmCreateSelectPageSubject* subject = page();
    return subject != nullptr && subject->initData();
}
