#include <tarrow/DmIndexPageSubject.h>

#include <tarrow/Command.h>
#include <tarrow/WndType.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <garnox/NodeIterator.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RoleTypeFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <tholm/DmHierarchyManager.h>

DmIndexPageSubject::DmIndexPageSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) { initData(); }

DmIndexPageSubject::~DmIndexPageSubject() = default;

unsigned int DmIndexPageSubject::pageNumber() const { return WizardPage::DmIndex; }

SubjectFilter* DmIndexPageSubject::createFilter() { return new DmIndexPageSubjectFilter(this); }

bool DmIndexPageSubject::initData() {
    m_index = nullptr;
    return true;
}

bool DmIndexPageSubject::getData(Properties*) { return true; }

DmIndexPageSubjectFilter::DmIndexPageSubjectFilter(Subject* subject) : MediaReadPageBaseSubjectFilter(subject) {}

DmIndexPageSubjectFilter::~DmIndexPageSubjectFilter() = default;

DmIndexPageSubject* DmIndexPageSubjectFilter::page() { return dynamic_cast<DmIndexPageSubject*>(m_pSubject); }

bool DmIndexPageSubjectFilter::get(CommandParameter* parameter) { return dispatch(parameter); }

bool DmIndexPageSubjectFilter::onSetActive(CommandParameter*) { return initUpdate(); }

bool DmIndexPageSubjectFilter::onPageCommand(unsigned int commandID, CommandParameter*) {
    switch (commandID) {
    case Command::DmPagesReset:
        if (DmIndexPageSubject* subject = page()) subject->initData();
        return true;
    case Command::XmlUpdate:
    case Command::XmlDataRepeatEdit: return true;
    default: return false;
    }
}

bool DmIndexPageSubjectFilter::initUpdate() {
    DmIndexPageSubject* subject = page();
    if (subject == nullptr || subject->getIRoroz() != nullptr) return true;
    TreeNode* root = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot();
    TreeNode* first = root != nullptr ? root->getFirstChild() : nullptr;
    if (first == nullptr) return true;
    RoleTypeFilter filter(ROLE_CONTROLFILE);
    NodeIterator walk(first, true, &filter);
    if (TreeNode* found = walk.getNext()) subject->setIRoroz(found->getReference());
    return true;
}
