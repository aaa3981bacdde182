#include <tarrow/DmSpecSelectPageSubject.h>

#include <tarrow/Command.h>
#include <tarrow/RorozCasts.h>
#include <tarrow/WndType.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/NodeIterator.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RoleTypeFilter.h>
#include <garnox/TreeNode.h>
#include <tholm/DmHierarchyManager.h>

DmSpecSelectPageSubject::DmSpecSelectPageSubject(unsigned int productID) : MediaReadPageBaseSubject(productID) {}

DmSpecSelectPageSubject::~DmSpecSelectPageSubject() = default;

unsigned int DmSpecSelectPageSubject::pageNumber() const { return WizardPage::DmSourceFiles; }

SubjectFilter* DmSpecSelectPageSubject::createFilter() { return new DmSpecSelectPageSubjectFilter(this); }

bool DmSpecSelectPageSubject::getData(Properties*) { return true; }

bool tarrow::isSpecFile(IRoroz* object) {
    return object != nullptr && object->getType().rorozID == DmSpecSelectPageSubject::kSpecKind;
}

DmSpecSelectPageSubjectFilter::DmSpecSelectPageSubjectFilter(Subject* subject)
    : MediaReadPageBaseSubjectFilter(subject) {}

DmSpecSelectPageSubjectFilter::~DmSpecSelectPageSubjectFilter() = default;

DmSpecSelectPageSubject* DmSpecSelectPageSubjectFilter::page() {
    return dynamic_cast<DmSpecSelectPageSubject*>(m_pSubject);
}

bool DmSpecSelectPageSubjectFilter::get(CommandParameter* parameter) {
    if (page() == nullptr) return false;
    return dispatch(parameter);
}

bool DmSpecSelectPageSubjectFilter::onSetActive(CommandParameter*) {
    initUpdate();
    return true;
}

bool DmSpecSelectPageSubjectFilter::onPageCommand(unsigned int commandID, CommandParameter* parameter) {
    switch (commandID) {
    case Command::ViewScroll: return true;
    case Command::DmPagesReset: return reInitialize();
    case Command::FileMove: return IsMove(parameter) ? updateFileList() : true;
    case Command::FileRegister: return IsRegister(parameter) ? updateFileList() : true;
    case Command::FileRemove: return IsRemover(parameter) ? updateFileList() : true;
    default: return false;
    }
}

bool DmSpecSelectPageSubjectFilter::initUpdate() {
    DmSpecSelectPageSubject* subject = page();
    if (subject == nullptr) return false;
    subject->setParentFolder(getParentFolder());
    return updateFileList();
}

bool DmSpecSelectPageSubjectFilter::reInitialize() {
    DmSpecSelectPageSubject* subject = page();
    if (subject == nullptr) return false;
    subject->getFileList().clear();
    subject->setParentFolder(nullptr);
    return true;
}

IRoroz* DmSpecSelectPageSubjectFilter::getParentFolder() {
    TreeNode* root = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot();
    if (root == nullptr) return nullptr;
    RoleTypeFilter folders(ROLE_FOLDER);
    NodeIterator walk(root, true, &folders);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* folder = node->getReference();
        if (folder != nullptr && folder->getName() == "SPEC") return folder;
    }
    return nullptr;
}

bool DmSpecSelectPageSubjectFilter::updateFileList() {
    DmSpecSelectPageSubject* subject = page();
    if (subject == nullptr) return false;
    std::vector<unsigned int>& files = subject->getFileList();
    files.clear();
    IRoroz* folder = subject->getParentFolder();
    TreeNode* root = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot();
    if (folder == nullptr || root == nullptr) return true;
    RoleTypeFilter realFiles(ROLE_REALFILE);
    NodeIterator walk(root, true, &realFiles);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        TreeNode* parent = node->getParentNode();
        IRoroz* owner = parent != nullptr ? parent->getReference() : nullptr;
        if (owner == nullptr || owner->getID() != folder->getID() || node->getReference() == nullptr) continue;
        if (files.size() >= DmSpecSelectPageSubject::kMaxFiles) {
            subject->setIgnored(true);
            break;
        }
        files.push_back(node->getReference()->getID());
    }
    return true;
}

bool DmSpecSelectPageSubjectFilter::IsRegister(CommandParameter* parameter) {
    if (!parameter->isExistParameter("RorozObjectID")) return false;
    const unsigned int id = getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue();
    return tarrow::isSpecFile(getManager<DmObjectManager>().getIRoroz(id));
}

bool DmSpecSelectPageSubjectFilter::IsRemover(CommandParameter* parameter) {
    return tarrow::isSpecFile(getTParameter<IRoroz*>(parameter, "IRoroz")->getValue());
}

bool DmSpecSelectPageSubjectFilter::IsMove(CommandParameter* parameter) { return IsRemover(parameter); }
