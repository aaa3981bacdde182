#include <tarrow/CheckBoxTreeViewController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/MediaReadPageController.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

CheckBoxTreeViewController::CheckBoxTreeViewController(unsigned int productID, Observer* observer)
    : WndController<CCheckBoxTreeView>(productID, observer) {}

CheckBoxTreeViewController::CheckBoxTreeViewController(unsigned int productID, Observer* observer, VisitorWnd* tree)
    : WndController<CCheckBoxTreeView>(productID, observer, tree) {}

CheckBoxTreeViewController::~CheckBoxTreeViewController() = default;

int CheckBoxTreeViewController::OnCommand(unsigned int, void*) {
    return 1;
}

int CheckBoxTreeViewController::OnUpdateCmdUI(CCmdUI*) {
    return 1;
}

bool CheckBoxTreeViewController::showGuidance(UINT, std::string&) {
    return false;
}

bool CheckBoxTreeViewController::PreTranslateMessage(MSG*) {
    return false;
}

CCheckBoxTreeView* CheckBoxTreeViewController::tree() {
    CCheckBoxTreeView* window = m_pWnd;
    return window != nullptr && ::IsWindow(window->GetSafeHwnd()) ? window : nullptr;
}

bool CheckBoxTreeViewController::WindowProc(UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_NOTIFY || lParam == 0) return false;
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    CCheckBoxTreeView* own = tree();
    if (own == nullptr || header->hwndFrom != own->GetSafeHwnd()) return false;
    LRESULT result = 0;
    if (header->code == TVN_SELCHANGED) {
        tarrow::guardedWizardStep([&] { onSelChanged(header, &result); });
    } else if (header->code == NM_CLICK) {
        tarrow::guardedWizardStep([&] { onClick(header, &result); });
    }
    return result != 0;
}

void CheckBoxTreeViewController::onSelChanged(NMHDR*, LRESULT* result) {
    if (result != nullptr) *result = 0;
    CCheckBoxTreeView* own = tree();
    if (own == nullptr) return;
    HTREEITEM selected = own->GetSelectedItem();
    const DWORD id = selected != nullptr ? static_cast<DWORD>(own->GetItemData(selected)) : 0;
    auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::CheckItemSelected, 0});
    parameter->setParameter("GeneralUlong", new ULongParameter(id));
    runDefaultCommand(m_productID, Command::CheckItemSelected, parameter);
}

std::vector<HTREEITEM> CheckBoxTreeViewController::getTargetItem(HTREEITEM item) {
    std::vector<HTREEITEM> items;
    CCheckBoxTreeView* own = tree();
    if (own == nullptr || item == nullptr) return items;
    if (own->GetChildItem(item) == nullptr) {
        items.push_back(item);
        return items;
    }
    own->Expand(item, TVE_EXPAND);
    const HTREEITEM level = own->GetParentItem(item);
    for (HTREEITEM next = own->GetNextVisibleItem(item); next != nullptr; next = own->GetNextVisibleItem(next)) {
        if (own->GetItemData(next) != 0) {
            items.push_back(next);
            continue;
        }
        const HTREEITEM parent = own->GetParentItem(next);
        // the next group of the clicked group's own level (or a top-level one) ends it
        if (parent == level || parent == nullptr) break;
    }
    return items;
}

void CheckBoxTreeViewController::onClick(NMHDR*, LRESULT* result) {
    if (result != nullptr) *result = 0;
    CCheckBoxTreeView* own = tree();
    if (own == nullptr) return;
    own->toggleClickedItem();
    HTREEITEM clicked = own->getClickedItem();
    if (clicked == nullptr) return;
    for (HTREEITEM item : getTargetItem(clicked)) {
        auto* parameter = new CommandParameter(COMMAND_TYPE{m_productID, Command::CheckItemClicked, 0});
        parameter->setParameter("GeneralUlong", new ULongParameter(static_cast<DWORD>(own->GetItemData(item))));
        parameter->setParameter("GeneralUint", new TParameter<unsigned int>(static_cast<unsigned int>(own->getDisplayState(item))));
        runDefaultCommand(m_productID, Command::CheckItemClicked, parameter);
    }
}
