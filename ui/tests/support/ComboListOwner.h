// The parent of an in-place editing list in tests: it offers its entries for the drop-down lists
// (WM_COMBO_LIST_ENTRIES) and writes down each finished edit (WM_COMBO_LIST_EDITED).
#pragma once

#include "CComboListCtrl.h"

#include <mfc/afx.h>

#include <functional>
#include <string>
#include <vector>

namespace tarrow_test {

struct CellEdit {
    WPARAM listId;
    int row;
    int column;
    std::string text;
};

class ComboListOwner : public CWnd {
public:
    std::vector<std::string> entries{"区分0", "区分1", "区分2"};
    int entriesAsked = -1;  // the column last asked for
    std::vector<CellEdit> edited;
    std::function<void()> afterEdit;  // what the parent does next, as taking the list away

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMBO_LIST_ENTRIES) {
            entriesAsked = static_cast<int>(wParam);
            auto* list = reinterpret_cast<CStringList*>(lParam);
            for (const std::string& entry : entries) list->AddTail(CString(entry.c_str()));
            return 0;
        }
        if (message == WM_COMBO_LIST_EDITED) {
            auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
            edited.push_back(CellEdit{wParam, info->item.iItem, info->item.iSubItem, info->item.pszText ? info->item.pszText : ""});
            if (afterEdit) afterEdit();
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

}  // namespace tarrow_test
