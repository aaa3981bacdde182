// The guideline tree (1005) of the management-item settings: a version's item, and a click on
// its check box as the user gives it.
#pragma once

#include "CSchemaMstDlg.h"

#include <tarrow/Command.h>
#include <testkit/uidriver.h>
#include <win32/modal.h>
#include <win32/treeview.h>
#include <win32/window.h>

#include <functional>
#include <string>
#include <vector>

namespace tarrow_test {

// The class tree's (1001) item of the class path "a/b/c"; null without one.
inline HTREEITEM classItem(CTreeCtrl& tree, const std::vector<std::string>& path) {
    HTREEITEM at = nullptr;
    for (const std::string& name : path) {
        HTREEITEM child = at == nullptr ? tree.GetRootItem() : tree.GetChildItem(at);
        while (child != nullptr && std::string(tree.GetItemText(child).GetString()) != name)
            child = tree.GetNextSiblingItem(child);
        if (child == nullptr) return nullptr;
        at = child;
    }
    return at;
}

// Selects the class in the class tree afresh (the top item first), which fills tree 1005.
inline void selectClass(CTreeCtrl& tree, const std::vector<std::string>& path) {
    tree.SelectItem(tree.GetRootItem());
    tree.SelectItem(classItem(tree, path));
    rz::test::ui::pumpUntilIdle();
}

// The version item under the guideline's item; null without one.
inline HTREEITEM versionItem(CTreeCtrl& tree, const std::string& guideline, const std::string& version) {
    for (HTREEITEM g = tree.GetRootItem(); g != nullptr; g = tree.GetNextSiblingItem(g)) {
        if (std::string(tree.GetItemText(g).GetString()) != guideline) continue;
        for (HTREEITEM v = tree.GetChildItem(g); v != nullptr; v = tree.GetNextSiblingItem(v)) {
            if (std::string(tree.GetItemText(v).GetString()) == version) return v;
        }
    }
    return nullptr;
}

// Clicks the item's box; whether the item is unticked afterwards.
inline bool clickVersionBox(CSchemaMstDlg& dialog, HTREEITEM version) {
    namespace ui = rz::test::ui;
    dialog.m_specTree.EnsureVisible(version);
    ui::pumpUntilIdle();
    CRect text;
    if (!dialog.m_specTree.GetItemRect(version, &text, TRUE)) return false;
    ui::click(dialog.m_specTree.GetSafeHwnd(), POINT{text.left - text.Height() / 2, text.CenterPoint().y});
    ui::pumpUntilIdle();
    return dialog.getItemState(version) == 0;
}

// The management-item settings opened from the frame by their command, `prepare` run on the
// dialog, the version unticked and OK given (every box answered OK); whether the version was
// unticked and the command answered 1.
inline bool untickAndConfirm(HWND frame, const std::string& guideline, const std::string& version,
                             const std::function<void(CSchemaMstDlg&)>& prepare = {}) {
    namespace ui = rz::test::ui;
    rz::setMessageBoxScript([](const rz::MessageBoxCall&) { return IDOK; });
    bool unticked = false;
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        auto* dlg = dynamic_cast<CSchemaMstDlg*>(CWnd::FromHandle(d));
        if (dlg != nullptr) {
            if (prepare) prepare(*dlg);
            HTREEITEM item = versionItem(dlg->m_specTree, guideline, version);
            unticked = item != nullptr && clickVersionBox(*dlg, item);
        }
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, IDOK)));
    }});
    const LRESULT answer = SendMessage(frame, WM_USER, MenuCommand::SchemaMst, 0);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    return unticked && answer == 1;
}

}  // namespace tarrow_test
