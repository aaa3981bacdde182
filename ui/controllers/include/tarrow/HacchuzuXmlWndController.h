// The controller of the order-drawing register editor (dialog 216): every button, tool-bar
// command, key, grid event and private message of the dialog reaches one of its operations. It
// edits the drawings' values, moves, adds and removes drawing files, runs the XML check, leads
// through the wizard's steps and saves the work into the intermediate file; the mouse selection
// of rows, the preview box's thumbnails, the heading pictures of a sort, the CAD checker and each
// revised drawing are handed to collaborators of their own.
// CHacchuzuXmlViewDlgEx is the dialog as the factory makes it, with the grid's events routed here.
#pragma once

#include <tarrow/DlgController.h>

#include "CHacchuzuXmlViewDlg.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DmDSelectPageSubject;
class DrawingThumbnailItem;
class HacchuzuXmlObserver;
class HacchuzuXmlWndController;
class IRoroz;
class RegisterCadChecker;
class RegisterHeadingSort;
class RegisterRowSelection;
class RegisterThumbnails;

class CHacchuzuXmlViewDlgEx : public DlgController<CHacchuzuXmlViewDlg>::VisitorWnd {
    DECLARE_DYNCREATE(CHacchuzuXmlViewDlgEx)
public:
    CHacchuzuXmlViewDlgEx();
    ~CHacchuzuXmlViewDlgEx() override;

    // The twelve grid events, arguments unchanged, to the controller's operations.
    BOOL OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

private:
    HacchuzuXmlWndController* controller();
};

class HacchuzuXmlWndController : public DlgController<CHacchuzuXmlViewDlg> {
public:
    // BrumeException without the command factory.
    HacchuzuXmlWndController(unsigned int productID, HacchuzuXmlObserver* observer, CHacchuzuXmlViewDlgEx* dialog);
    // The dialog is made here (the window factory's way).
    HacchuzuXmlWndController(unsigned int productID, Observer* observer);
    ~HacchuzuXmlWndController() override;

    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    virtual CHacchuzuXmlViewDlgEx* getWnd();
    virtual void releaseWnd();
    Observer* getObserver() override;
    Subject* getSubject() override;
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;
    bool PreTranslateMessage(MSG* pMsg) override;
    // Registers the subject for change notifications and starts it; its answer.
    bool initUpdate() override;
    virtual void onGridDblClick();
    virtual void onGridAfterEdit(long row, long col);
    virtual void onGridBeforeEdit(long row, long col, bool& cancel);
    virtual void onGridMouseUp(short button, short shift, float x, float y);
    virtual void onGridMouseDown(short button, short shift, float x, float y);
    virtual bool onCheckAll();
    virtual bool onUncheckAll();
    virtual bool onToolBarCommand(unsigned int commandID);
    virtual bool onUpdateToolBarCommand(CCmdUI* cmdUI);
    virtual bool onStepDrawingManagement();
    virtual bool onStepConstructionInfo();
    virtual bool onStepSpecialSpec();
    virtual bool onStepCreateDocuments();
    // Sub-steps 1-3: a value chosen with the replacement dialog written into every drawing; false
    // when none was chosen (nothing written, the XML check's state kept).
    virtual bool onStepLifeCycle();
    virtual bool onStepRevision();
    virtual bool onStepSerialNumber();
    virtual bool onStepFileAppend();
    virtual bool onStepDrawingNumberCheck();
    // Sub-step 6: every row's drawing through the check engine, the findings listed and reported.
    // A check that fails is logged and shown and does not count as done (false).
    virtual bool onStepXmlCheck();
    virtual bool saveIntermediateFile();
    virtual bool onCut();
    virtual bool onCopy();
    virtual bool onPaste();
    virtual bool onFileAppend();
    virtual bool onFileRemove();
    // The selected drawing's file replaced by a chosen revised file; the old file registered again as
    // its discarded copy with the next free revision mark and handed to disposeReplacedDrawing.
    // False only when no mark is left.
    virtual bool onAddRevisionDrawing();
    // The first revision mark that neither the drawing nor one of its listed copies carries; empty
    // when all 35 are taken.
    std::string getNextRevisionMark(IRoroz* drawing);
    // The markup program's run on the file under the wait cursor; false when it failed (logged).
    bool runDisposeMarkup(const std::string& path, const std::string& comment);
    virtual void onCadStandardCheck();
    virtual void onOutputCheckResult();
    virtual void onCheckItemSetting();
    virtual bool onBack();
    virtual bool onNext();
    virtual bool onPreviewCheck();
    virtual bool onCancel();
    virtual bool onRenumber();
    virtual bool onAppOpen();
    virtual int getInputRuleForm(long row, long col);
    virtual bool setupCellDropDown(unsigned int objectID, long col);
    virtual void applyCellInputMode();
    virtual bool isRepeatElementColumn(bool& inObject);
    virtual bool isChangedData(IRoroz* drawing, const std::string& value, const std::string& name);
    virtual bool moveFiles(int direction);
    virtual bool onMoveUp();
    virtual bool onMoveDown();
    bool moveSelectedRows(int direction);
    void checkRows(bool selectedOnly, bool cad);
    virtual void onSize(UINT type, int width, int height);

    // The other grid events and the result list, which the dialog routes too.
    virtual void onGridBeforeMouseDown(short button, short shift, float x, float y, bool& cancel);
    virtual void onGridBeforeMoveRow(long row, long& position);
    virtual void onGridAfterSelChange(long oldRow, long oldCol, long newRow, long newCol);
    virtual void onGridComboDropDown(long row, long col);
    virtual void onGridComboCloseUp(long row, long col, bool& finish);
    virtual void onGridAfterScroll(long oldTop, long oldLeft, long newTop, long newLeft);
    virtual void onResultListDblClick();
    // Tells the subject which rows show from the top row on (direction 1 down, 0 up), so that the
    // observer fills them; false without a subject.
    bool updateVisibleRows(long top, unsigned int direction);
    // The value as element `name` of every listed drawing's file that is not a discarded copy, as
    // one macro of XML updates; true.
    bool setElementOnAllDrawings(const std::string& name, const std::string& value);
    // The XML check is out of date: sub-step 6 forgotten and the work area's mark cleared.
    void resetXmlCheck();
    // The open dialog's filter of the drawing extensions (master 115, kind 2003) and all files.
    void getDrawingFileFilter(std::string& filter);
    // Whether every selected drawing lies in the same storage sub-folder (letter case ignored).
    bool isSameSubFolder();
    // The first disk's work folder; false when nothing is there.
    bool getWorkFolderPath(std::string& path);
    // The thumbnail (or the file's icon) of the drawing in the preview box; false without the
    // dialog or when anything fails.
    bool showDrawingThumbnail(IRoroz* drawing);
    // Delete over a block: every cell that may be typed into, of every drawing that is not a
    // discarded copy, emptied by one macro of XML updates.
    virtual void clearCells(long row1, long row2, long col1, long col2);
    // Work type and drawing kind emptied, as one macro, in every row whose work type's leading
    // number is one the work-type dialog removed; nothing runs when no row has one.
    void clearWorkTypeOfRows();
    // The full path of a common master of the wizard's active guideline; empty without the
    // wizard's drawing-folder page or when the guideline names no file for that master.
    std::string getSpecCommonMasterPath(unsigned int masterID);

    // The leave checks of Back, Next and the step jumps.
    bool checkBeforeLeave();
    bool saveCheckList();
    // The data rows carrying a selection mark; with none, "対象のファイルを選択してください。" and 0.
    int countSelectedRows();
    bool isDropDownOpened() const { return m_dropDownOpened; }
    // First row with a wrong-length or empty file name, or whose name repeats an earlier one
    // (letter case ignored); -1 when none.
    int findInvalidFileName();
    int findDuplicateFileName();
    void enableNavigation(bool enable);
    void setThumbnailBusy(bool busy);

    bool isThumbnailThreadRunning() const;
    bool isDrawingNameNewType() const { return m_drawingNameNewType; }
    void setDrawingNameNewType(bool fresh) { m_drawingNameNewType = fresh; }

protected:
    // Whether a new current cell gets its editor, names and thumbnail: only one put there with
    // the mouse.
    virtual bool takesCellChange(long row, long col);
    // The wizard's subject that knows the guideline the ordering documents are made for; null
    // when there is none.
    virtual DmDSelectPageSubject* orderingPageSubject();
    // The findings of a check in the dialog's list and in its report.
    virtual void showCheckResults();
    // The replaced drawing's file marked as disposed, with the comment typed for it: the markup
    // program's run. Failures are logged only.
    virtual void disposeReplacedDrawing(const std::string& path, const std::string& comment);
    // The files (one a line) that ファイル追加 could not make rows of, with the reason, shown and logged.
    void tellNotAdded(IRoroz* folder, const std::string& names);
    // A drawing file registered under the register folder (Command::FileRegister) and listed in
    // the work area; false when the command does not run or names no new object.
    bool registerDrawingFile(IRoroz* folder, const std::string& path);
    HacchuzuXmlObserver* observer();
    CVSFlexGrid* grid();
    // Ends the dialog with the step result.
    void leaveWith(int result);
    bool jumpTo(unsigned int sheetIndex, int result);
    // The drawing record of a data row; null for the heading row or a row without one.
    IRoroz* drawingOfRow(long row);
    // The drawing of the selection's top row; null when it holds none.
    IRoroz* selectedDrawing();
    // The register opens on its first drawing selected: the preview box shows that drawing (its
    // thumbnail when one was made, else its file's icon) from its first paint, not the mark of
    // no drawing; the thumbnail is made when a row is chosen, as the work of opening holds none.
    bool attachSelectedThumbnail();
    // The drawing file name of a data row (special element 1).
    std::string fileNameOfRow(long row);
    void selectFileNameCell(long row);
    // Sub-steps 1-3 share these steps.
    bool setValueForAll(int step, unsigned int special, const std::string& name);
    // The drawing's storage sub-folder (special element 1220); empty element name when none.
    std::string subFolderOf(IRoroz* drawing, std::string* elementName = nullptr);
    // The register folder: the parent of the register file object's tree node.
    IRoroz* registerFolder();
    // The collaborators' state as the editions' controllers and the tests see it: the row a
    // mouse drag began at and whether one is under way, the preview box's items by drawing, and
    // whether the application's CAD checker is above 2.99.
    long& dragAnchorRow();
    bool& dragSelecting();
    const std::map<unsigned int, DrawingThumbnailItem*>& thumbnailItems() const;
    bool checkerAbove299() const;

    HacchuzuXmlObserver* m_pHacchuzuObserver = nullptr;
    CHacchuzuXmlViewDlgEx* m_pDialog = nullptr;
    std::list<long> m_removedWorkTypes;
    bool m_dropDownOpened = false;
    // a double-byte character typed on the grid: its first byte seen, and whether it was refused
    bool m_typedLeadByte = false;
    bool m_typedRefused = false;
    bool m_drawingNameNewType = false;
    std::unique_ptr<RegisterRowSelection> m_selection;
    std::unique_ptr<RegisterThumbnails> m_thumbnails;
    std::unique_ptr<RegisterCadChecker> m_cadChecker;
    std::unique_ptr<RegisterHeadingSort> m_headingSort;

private:
    // The register as the revised drawing's addition sees it.
    class RevisionRegister;

    // The double-click's cases: a discarded copy taken back, the repeating-element dialog, the
    // work-type dialog (its choice written, the removed work types cleared) and in-place editing.
    void takeBackDiscarded(long row, IRoroz* drawing);
    void editRepeatElement(IRoroz* drawing, const std::string& element);
    void editWorkType(long row, long col, IRoroz* drawing, const std::string& element);
    void writeChosenWorkType(IRoroz* drawing, const std::string& element, const std::string& fresh);
    void editInPlace(IRoroz* drawing, const std::string& element);
    // Why the cell cannot be edited in place, for the person who tried (empty: it can); a cell
    // edited in a dialog of its own names that dialog.
    std::string refusalReason(long row, long col);
    // The current cell's editor as a mouse press prepares it, for the keys that edit it.
    void prepareCellEditor(long row, long col);
    // F2, a typed character or the input method on the current cell: its editor prepared, or
    // the reason it takes none shown; true when the key was answered here.
    bool editKeyOnGrid(const MSG& message);
};
