#include <tarrow/InspectTreeSubject.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewNodeIterator.h>
#include <garnox/ViewNodeKindFilter.h>

#include <tarrow/Command.h>
#include <tarrow/Edition.h>

InspectTreeSubject::InspectTreeSubject(unsigned int productID) : Subject(productID) {}

InspectTreeSubject::~InspectTreeSubject() {
    m_items.clear();
}

SubjectFilter* InspectTreeSubject::createFilter() {
    return new InspectTreeSubjectFilter(this);
}

InspectTreeSubject::ITEM_LIST& InspectTreeSubject::getItemList() {
    return m_items;
}

HTREEITEM InspectTreeSubject::findData(ViewNode* node) {
    for (const ITEM_PAIR& pair : m_items) {
        if (pair.second == node) return pair.first;
    }
    return nullptr;
}

ViewNode* InspectTreeSubject::findData(HTREEITEM item) {
    for (const ITEM_PAIR& pair : m_items) {
        if (pair.first == item) return pair.second;
    }
    return nullptr;
}

InspectTreeSubjectFilter::InspectTreeSubjectFilter(InspectTreeSubject* subject)
    : SubjectFilter(subject), m_pTree(subject) {}

InspectTreeSubjectFilter::~InspectTreeSubjectFilter() = default;

bool InspectTreeSubjectFilter::isInclude(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case MenuCommand::FileClose:
    case MenuCommand::InspectionShow:
    case MenuCommand::AllUpdate:
    case Command::MediaReadComplete:
        return true;
    default:
        return false;
    }
}

bool InspectTreeSubjectFilter::get(CommandParameter* parameter) {
    if (!isInclude(parameter)) return false;
    switch (parameter->getType().commandID) {
    case MenuCommand::FileClose: return initUpdate();
    case MenuCommand::InspectionShow:
    case Command::MediaReadComplete:
        return updateTree();
    default:
        return true;
    }
}

bool InspectTreeSubjectFilter::initUpdate() {
    m_pTree->getItemList().clear();
    return true;
}

bool InspectTreeSubjectFilter::updateTree() {
    ViewHierarchy* view = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getActiveView();
    // the nodes listed so far may be gone with their view: the old tree finds none of them
    m_pTree->getItemList().clear();
    if (view == nullptr) return false;
    if (createItemList(view->getRoot())) return true;
    m_pTree->getItemList().clear();
    return false;
}

bool InspectTreeSubjectFilter::createItemList(ViewNode* root) {
    try {
        ViewHierarchy* view = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getActiveView();
        if (view == nullptr) return false;
        InspectTreeSubject::ITEM_LIST& items = m_pTree->getItemList();
        ViewNodeKindFilter shown({ViewNode::KIND_XML, ViewNode::KIND_FOLDER, ViewNode::KIND_OTHERS,
                                  ViewNode::KIND_USERFOLDER, ViewNode::KIND_GROUP},
                                 true);
        ViewNodeIterator walk(root, true, &shown);
        for (ViewNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) items.emplace_back(nullptr, node);
        // (the client edition's tree shows the grouping nodes only)
        if (!tarrow::kClientEdition && view->getViewType() == ViewHierarchy::IMAGE_VIEW) {
            // the delivery view: files lying directly in a nameless node are shown as well
            if (view->getRoot() == nullptr) return false;
            ViewNodeKindFilter files(ViewNode::KIND_FILE, true);
            ViewNodeIterator fileWalk(root, true, &files);
            for (ViewNode* node = fileWalk.getNext(); node != nullptr; node = fileWalk.getNext()) {
                ViewNode* parent = node->getParentNode();
                if (parent != nullptr && parent->getName().empty()) items.emplace_back(nullptr, node);
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}
