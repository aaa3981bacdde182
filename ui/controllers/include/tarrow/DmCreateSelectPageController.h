// The controller of page 15 (template 221): the destination's choice (1074: the folder dialog
// "発注図書作成場所指定", then a write test with a file of our own beside nothing the folder holds,
// then the 60-byte limit of the path) and the reset of the medium sizes (1076, through
// Command::DmMediaSizeReset to the observer). Hover guidance for 1074, 1075, 1076 and 1133.
// Messages (shown with the warning icon and logged at 400): "指定されたフォルダに対して書込権限が
// ありません。…\n%s" and "指定した作成先場所のパス(文字列)が長い文字列となるため、…".
#pragma once

#include <tarrow/MediaReadPageController.h>

#include "CDmWizardPages.h"

#include <string>

class DmCreateSelectPageController : public MediaReadPageController<CDmCreateSelectPage> {
public:
    // The longest destination, in bytes of its text.
    static constexpr size_t kMaxCreatePath = 60;

    DmCreateSelectPageController(unsigned int productID, Observer* observer);
    ~DmCreateSelectPageController() override;

    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;

    virtual bool onBrowseCreateFolder();
    virtual bool onResetMediaSize();
    // The chosen folder tested and, when it passes, taken as the destination; false when refused.
    bool takeCreateFolder(const std::string& folder);
};
