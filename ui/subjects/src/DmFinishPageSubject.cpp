#include <tarrow/DmFinishPageSubject.h>

#include <tarrow/Command.h>
#include <tarrow/WndType.h>

#include <fennix/CommandParameter.h>

DmFinishPageSubject::DmFinishPageSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) {}

DmFinishPageSubject::~DmFinishPageSubject() = default;

unsigned int DmFinishPageSubject::pageNumber() const { return WizardPage::DmFinish; }

SubjectFilter* DmFinishPageSubject::createFilter() { return new DmFinishPageSubjectFilter(this); }

bool DmFinishPageSubject::initData() {
    m_saveTNX = false;
    return true;
}

bool DmFinishPageSubject::getData(Properties*) { return true; }

DmFinishPageSubjectFilter::DmFinishPageSubjectFilter(Subject* subject) : MediaReadPageBaseSubjectFilter(subject) {}

DmFinishPageSubjectFilter::~DmFinishPageSubjectFilter() = default;

DmFinishPageSubject* DmFinishPageSubjectFilter::page() { return dynamic_cast<DmFinishPageSubject*>(m_pSubject); }

bool DmFinishPageSubjectFilter::get(CommandParameter* parameter) { return dispatch(parameter); }

bool DmFinishPageSubjectFilter::onPageCommand(unsigned int commandID, CommandParameter*) {
    switch (commandID) {
    case Command::DmPagesReset: return initUpdate();
    default: return false;
    }
}

bool DmFinishPageSubjectFilter::isInclude(CommandParameter*) { return false; }

bool DmFinishPageSubjectFilter::initUpdate() {
    DmFinishPageSubject* subject = page();
    return subject != nullptr && subject->initData();
}
