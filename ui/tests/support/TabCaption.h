// The caption of a tab as the tab control holds it.
#pragma once

#include <mfc/tabctrl.h>
#include <win32/tab.h>

#include <string>

namespace tarrow_test {

inline std::string tabCaption(CTabCtrl& tabs, int index) {
    char caption[64] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption;
    item.cchTextMax = sizeof caption;
    return tabs.GetItem(index, &item) ? std::string(caption) : std::string("(no tab)");
}

}  // namespace tarrow_test
