#include <tarrow/Command.h>
#include <tarrow/FileCheckListBoxSubject.h>
#include <tarrow/ReferenceObserver.h>
#include <tarrow/ReferenceSubject.h>
#include <tarrow/ReferenceSubjectFilter.h>
#include <tarrow/ReferenceWndController.h>
#include <tarrow/WndType.h>

#include "CReferenceDlg.h"

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/MidWndController.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewNode.h>
#include <garnox/ViewNodeIterator.h>
#include <garnox/ViewNodeKindFilter.h>

#include <mfc/winapp.h>
#include <win32/mbstring.h>
#include <win32/window.h>

#include <memory>
#include <string>

namespace {

const UINT kFolderImages = 157;

// The first entry of the list whose text equals the name without regard to case; -1 when none.
int findEntry(CListBox& list, const std::string& name) {
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        if (_mbsicmp(std::string(text), name) == 0) return i;
    }
    return -1;
}

int radioOfKind(unsigned int kind) {
    switch (kind) {
    case 0: return 1029;
    case 1: return 1006;
    case 2: return 1007;
    case 3: return 1004;
    default: return 0;
    }
}

void check(CReferenceDlg* dialog, int id, bool on) {
    ::CheckDlgButton(dialog->GetSafeHwnd(), id, on ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace

ReferenceObserver::ReferenceObserver() = default;

ReferenceObserver::~ReferenceObserver() = default;

CReferenceDlg* ReferenceObserver::dialog() { return dynamic_cast<CReferenceDlg*>(getTargetWindow()); }

ReferenceSubject* ReferenceObserver::subject() { return dynamic_cast<ReferenceSubject*>(getSubject()); }

unsigned int ReferenceObserver::getType() { return 0; }

void ReferenceObserver::destroyWindow() {
    CWnd* window = getTargetWindow();
    setTargetWindow(nullptr);
    delete window;
}

bool ReferenceObserver::initUpdate() {
    ReferenceSubject* s = subject();
    CReferenceDlg* d = dialog();
    if (s == nullptr || d == nullptr) return false;
    ReferenceCondition* remembered = d->getCondition();
    const bool saved = remembered != nullptr && remembered->isSaved() != 0;
    if (saved) {
        s->referenceString().m_enabled = remembered->getStringSearch() != 0;
        s->referenceString().m_target = static_cast<unsigned int>(remembered->getTargetKind());
        s->setReferenceString(remembered->getSearchText());
        s->m_inspectedTarget = remembered->getInspectedTarget() != 0;
        s->m_redPenTarget = remembered->getRedPenTarget() != 0;
        s->m_tagTarget = remembered->getTagTarget() != 0;
        s->m_inspectedChecked = remembered->getInspectedChecked() != 0;
        s->m_redPenSet = remembered->getRedPenSet() != 0;
        s->m_tagSet = remembered->getTagSet() != 0;
    }
    CFileCheckListBox* folders = d->m_folderList;
    if (folders != nullptr && folders->GetSafeHwnd() != nullptr) {
        for (const ReferenceSubject::NAMED_ID& entry : s->folderList()) {
            const int index = folders->AddString(entry.first.c_str());
            if (index >= 0) folders->SetItemData(index, entry.second);
        }
    }
    if (saved) {
        WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
        auto* controller = dynamic_cast<ReferenceWndController*>(
            static_cast<MidWndController*>(windows.getWndType(WndType::Reference, 0).mvc.controller));
        if (controller == nullptr) return false;
        auto* ticked = dynamic_cast<FileCheckListBoxSubject*>(controller->getWindowType(1).mvc.subject);
        if (folders != nullptr && folders->GetSafeHwnd() != nullptr) {
            for (const std::string& name : remembered->getStringCheckedItems()) {
                const int index = findEntry(*folders, name);
                // a folder that is no longer offered is passed over
                if (index < 0) continue;
                folders->SetCheck(index, 1);
                const auto id = static_cast<unsigned int>(folders->GetItemData(index));
                if (ticked != nullptr) ticked->appendCheck(id);
                s->folderIDs().push_back(id);
            }
        }
        s->folderIDs().sort();
        s->folderIDs().unique();
        ReferenceSubjectFilter(s).onFolderCheckChange();
        refreshItemList();
    } else {
        refreshItemList();
        CWinThread* thread = AfxGetThread();
        CWnd* main = thread != nullptr ? thread->GetMainWnd() : nullptr;
        if (main != nullptr && main->GetSafeHwnd() != nullptr) {
            std::unique_ptr<CommandParameter> parameter(
                new CommandParameter(COMMAND_TYPE{s->getProductID(), Command::CheckAllItems, 0}));
            ::SendMessage(main->GetSafeHwnd(), WM_USER, Command::CheckAllItems,
                          reinterpret_cast<LPARAM>(parameter.get()));
        }
    }

    check(d, 1028, s->referenceString().m_enabled);
    const int radio = radioOfKind(s->referenceString().m_target);
    if (radio == 0) return false;
    for (int id : {1029, 1004, 1007, 1006}) check(d, id, id == radio);
    d->enableListOptions();
    d->SetDlgItemText(1030, s->getReferenceString().c_str());

    check(d, 1031, s->m_inspectedTarget);
    ::SendMessage(d->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(1031, BN_CLICKED),
                  reinterpret_cast<LPARAM>(::GetDlgItem(d->GetSafeHwnd(), 1031)));
    check(d, 1032, s->m_redPenTarget);
    ::SendMessage(d->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(1032, BN_CLICKED),
                  reinterpret_cast<LPARAM>(::GetDlgItem(d->GetSafeHwnd(), 1032)));
    check(d, 1033, s->m_tagTarget);
    ::SendMessage(d->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(1033, BN_CLICKED),
                  reinterpret_cast<LPARAM>(::GetDlgItem(d->GetSafeHwnd(), 1033)));
    check(d, 1097, s->m_inspectedChecked);
    check(d, 1098, !s->m_inspectedChecked);
    check(d, 1101, s->m_redPenSet);
    check(d, 1102, !s->m_redPenSet);
    check(d, 1103, s->m_tagSet);
    check(d, 1104, !s->m_tagSet);

    if (s->m_allItemsChecked) {
        d->m_itemList.checkAll();
    } else {
        d->m_itemList.uncheckAll();
    }
    if (saved) {
        for (const std::string& name : remembered->getFileNameCheckedItems()) {
            const int index = findEntry(d->m_itemList, name);
            if (index >= 0) d->m_itemList.SetCheck(index, 1);
        }
        collectCheckedItems();
    }
    return buildFolderTree(d);
}

bool ReferenceObserver::buildFolderTree(CReferenceDlg* d) {
    m_items.clear();
    ViewHierarchyManager& views = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY);
    ViewHierarchy* delivery = views.getView(ViewHierarchy::IMAGE_VIEW);
    if (delivery == nullptr) return false;
    try {
        ViewNodeKindFilter kinds(std::set<ViewNode::NodeKind>{ViewNode::KIND_FOLDER, ViewNode::KIND_GROUP}, true);
        ViewNodeIterator walk(delivery->getRoot(), true, &kinds);
        for (ViewNode* node = walk.getNext(); node != nullptr; node = walk.getNext())
            m_items.emplace_back(nullptr, node);
        CTreeCtrl& tree = d->m_folderTree;
        tree.DeleteAllItems();
        if (m_images.GetSafeHandle() == nullptr) m_images.Create(kFolderImages, 16, 0, RGB(0, 128, 128));
        tree.SetImageList(&m_images, TVSIL_NORMAL);
        m_root = tree.InsertItem("ルートフォルダ", 2, 2, TVI_ROOT, TVI_LAST);
        tree.SetItemData(m_root, reinterpret_cast<DWORD_PTR>(delivery->getRoot()));
        for (auto& pair : m_items) pair.first = insertFolder(pair.second);
        expandFolders();
        tree.Expand(m_root, TVE_EXPAND);
    } catch (...) {
        // the tree as far as it was built
    }
    return true;
}

HTREEITEM ReferenceObserver::insertFolder(ViewNode* node) {
    CReferenceDlg* d = dialog();
    if (d == nullptr || node == nullptr || node->getName().empty()) return nullptr;
    HTREEITEM parent = findTreeItem(node->getParentNode());
    if (parent == nullptr) parent = m_root;
    HTREEITEM item = d->m_folderTree.InsertItem(node->getName().c_str(), 2, 2, parent, TVI_LAST);
    if (item != nullptr) d->m_folderTree.SetItemData(item, reinterpret_cast<DWORD_PTR>(node));
    return item;
}

HTREEITEM ReferenceObserver::findTreeItem(ViewNode* node) {
    for (const auto& pair : m_items) {
        if (pair.second == node) return pair.first;
    }
    return nullptr;
}

bool ReferenceObserver::expandFolders() {
    CReferenceDlg* d = dialog();
    if (d == nullptr) return false;
    for (const auto& pair : m_items) {
        if (pair.first != nullptr) d->m_folderTree.Expand(pair.first, TVE_EXPAND);
    }
    return true;
}

void ReferenceObserver::setCheckAll(bool check) {
    CReferenceDlg* d = dialog();
    if (d == nullptr) return;
    HTREEITEM first = d->m_folderTree.GetRootItem();
    if (first == nullptr) return;
    d->m_folderTree.SetCheck(first, check ? TRUE : FALSE);
    setCheckChildren(first, check);
}

void ReferenceObserver::setCheckChildren(HTREEITEM item, bool check) {
    CReferenceDlg* d = dialog();
    if (d == nullptr) return;
    CTreeCtrl& tree = d->m_folderTree;
    for (HTREEITEM child = tree.GetChildItem(item); child != nullptr; child = tree.GetNextSiblingItem(child)) {
        setCheckChildren(child, check);
        tree.SetCheck(child, check ? TRUE : FALSE);
    }
}

bool ReferenceObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::ReferenceStringSearch: return onStringSearch(parameter);
    case Command::ReferenceAccept: return onAcceptChange(parameter);
    case Command::ConvertStarted:
    case Command::ConvertFinished:
        // the conversion's own notifications of these numbers are not the dialog's
        if (!ReferenceSubjectFilter::isAddressedToDialog(parameter)) return false;
        checkAllItems(parameter);
        return collectCheckedItems();
    case Command::FolderChecksChanged: refreshItemList(); return collectCheckedItems();
    case Command::FileConverted: return ReferenceSubjectFilter::isAddressedToDialog(parameter) && collectCheckedItems();
    case Command::ReferenceInspectedChecked: return selectInspectedChecked(parameter);
    case Command::ReferenceTagSet: return selectTagSet(parameter);
    case Command::ConvertStop:
        return ReferenceSubjectFilter::isAddressedToDialog(parameter) && selectRedPenSet(parameter);
    case Command::FolderTreeCheckAll: setCheckAll(true); return true;
    case Command::FolderTreeUncheckAll: setCheckAll(false); return true;
    default: return false;
    }
}

bool ReferenceObserver::onStringSearch(CommandParameter*) { return true; }

bool ReferenceObserver::onAcceptChange(CommandParameter*) { return true; }

bool ReferenceObserver::checkAllItems(CommandParameter* parameter) {
    CReferenceDlg* d = dialog();
    if (parameter == nullptr || d == nullptr) return false;
    if (parameter->getType().commandID == Command::ConvertStarted) {
        d->m_itemList.checkAll();
    } else {
        d->m_itemList.uncheckAll();
    }
    return true;
}

bool ReferenceObserver::refreshItemList() {
    ReferenceSubject* s = subject();
    CReferenceDlg* d = dialog();
    if (s == nullptr || d == nullptr || d->m_itemList.GetSafeHwnd() == nullptr) return false;
    d->m_itemList.ResetContent();
    for (const ReferenceSubject::NAMED_ID& item : s->itemList()) {
        const int index = d->m_itemList.AddString(item.first.c_str());
        if (index >= 0) d->m_itemList.SetItemData(index, item.second);
    }
    return true;
}

bool ReferenceObserver::collectCheckedItems() {
    ReferenceSubject* s = subject();
    CReferenceDlg* d = dialog();
    if (s == nullptr || d == nullptr) return false;
    s->checkedItems().clear();
    try {
        for (int i = 0; i < d->m_itemList.GetCount(); ++i) {
            if (d->m_itemList.GetCheck(i) != 1) continue;
            CString text;
            d->m_itemList.GetText(i, text);
            s->checkedItems().emplace_back(std::string(text), static_cast<unsigned int>(d->m_itemList.GetItemData(i)));
        }
    } catch (...) {
        s->checkedItems().clear();
        return false;
    }
    return true;
}

bool ReferenceObserver::selectInspectedChecked(CommandParameter* parameter) {
    ReferenceSubject* s = subject();
    if (parameter == nullptr || s == nullptr || !parameter->isExistParameter("Generalbool")) return false;
    s->m_inspectedChecked = getTParameter<bool>(parameter, "Generalbool")->getValue();
    return true;
}

bool ReferenceObserver::selectTagSet(CommandParameter* parameter) {
    ReferenceSubject* s = subject();
    if (parameter == nullptr || s == nullptr || !parameter->isExistParameter("Generalbool")) return false;
    s->m_tagSet = getTParameter<bool>(parameter, "Generalbool")->getValue();
    return true;
}

bool ReferenceObserver::selectRedPenSet(CommandParameter* parameter) {
    ReferenceSubject* s = subject();
    if (parameter == nullptr || s == nullptr || !parameter->isExistParameter("Generalbool")) return false;
    s->m_redPenSet = getTParameter<bool>(parameter, "Generalbool")->getValue();
    return true;
}
