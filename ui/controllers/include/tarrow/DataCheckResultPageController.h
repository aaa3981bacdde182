// The controller of a check-result page: a header click sorts the page's findings by that column
// (one direction flag for all columns, the first sort descending), ticking or clearing a row's
// check box records the review mark with command Command::DataCheckResultSave, and a double click or Enter shows the
// finding's object (the preview for a management file; the client edition opens its file).
#pragma once

#include <tarrow/DlgController.h>
#include <tarrow/Edition.h>

#include <DataCheckResultPage.h>

class DataCheckResultPageSubject;
class IRoroz;

class DataCheckResultPageController : public DlgController<DataCheckResultPage> {
public:
    DataCheckResultPageController(unsigned int productID, Observer* observer);
    ~DataCheckResultPageController() override;

    int OnCommand(unsigned int commandID, void* data) override;  // 1, nothing done
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;                   // 1, nothing changed
    // WM_NOTIFY of the list (1005): NM_DBLCLK, LVN_ITEMCHANGED and LVN_COLUMNCLICK; always false,
    // so the list still sees the message.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Enter while the list has the focus shows the selected finding's object; true then.
    bool PreTranslateMessage(MSG* pMsg) override;
    // Puts the page's subject into the change manager and gathers its findings.
    bool initUpdate() override;

    virtual bool onDblClick(NMHDR* header, LRESULT* result);
    // The object of the first selected row: the preview for a management file or an object no
    // view node refers to, else the file list of its folder. Nothing without a row or object.
    virtual bool showInFileList();
    // Enter or a double click: the selected row's object as showInFileList finds it, in the
    // client edition opened by openItem where the general edition previews it.
    virtual bool openSelectedItem();
    virtual bool showPreview(unsigned int objectID);
    virtual bool onItemChanged(NMHDR* header, LRESULT* result);
    virtual bool saveCheckMark(int row, unsigned int number);
    virtual bool onColumnClick(NMHDR* header, LRESULT* result);

    bool isSortAscending() const { return m_sortAscending; }

    // The client opens a finding's delivered file instead of previewing it (its edition's file
    // defines these; the general edition none).
    // The file that opens for `object` (tarrow::realFileOf); null for any other object.
    IRoroz* resolveFileObject(IRoroz* object);
    // The selected row's object opened with its application (Command::FileAppOpen with the real
    // file's path), else the preview of `objectID` (Command::FilePreview); false on any failure.
    bool openItem(unsigned int objectID);

private:
    DataCheckResultPageSubject* pageSubject();
    // Where showInFileList lands when no file list shows the object.
    bool openFinding(unsigned int objectID);

    bool m_sortAscending;
};
