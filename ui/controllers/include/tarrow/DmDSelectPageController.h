// The controller of page 10 (template 218): the two modes (1087 a folder, 1088 an intermediate
// work file), the folder choice (1091: "図面格納場所選択", then the folder's drawing management
// file by the names of master 9, or the folder's "*.xml" with "選択されたフォルダ[%s]には図面管理
// ファイル(%s)がありません。…" naming the folder and those names), the intermediate work file's
// choice (1093, "*.TNX") and the grid's
// check column (one row ticked, the row's file chosen; a single row stays ticked). Hover guidance
// for 1087, 1088, 1090 to 1093.
#pragma once

#include <tarrow/MediaReadPageController.h>

#include "CDmWizardPages.h"

#include <memory>
#include <string>
#include <vector>

class DmDSelectPageController : public MediaReadPageController<CDmDSelectPage> {
public:
    DmDSelectPageController(unsigned int productID, Observer* observer);
    ~DmDSelectPageController() override;

    // The buttons' clicks (notification 0) go to their handlers; never consumes the message.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;
    // False unless the page is a drawing-folder page; then the subject starts.
    bool initUpdate() override;

    virtual bool onGridAfterEdit(long row, long col);
    virtual bool onGridValidateEdit(long row, long col, bool& cancel);
    virtual bool onGridBeforeEdit(long row, long col, bool& cancel);
    virtual bool onSelectFolderMode();
    virtual bool onBrowseFolder();
    virtual bool onSelectFileMode();
    virtual bool onBrowseFile();

    // The folder's drawing management file (or its "*.xml") as the chosen file and the grid's
    // list; false only when master 9 cannot be used.
    bool selectFolder(const std::string& folder);
    const std::vector<std::string>& getCandidates() const { return m_candidates; }

private:
    BOOL gridEvent(DISPID event, const std::vector<COleVariant>& args);

    std::vector<std::string> m_candidates;
    // False once this controller is gone: the page keeps the grid-event handler that names it, and
    // the wizard's tear-down may delete the page before or after the controller.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
