// The controllers of the preview window's panes (window type 33). PreviewViewController turns
// the preview pane's tool-bar commands into notifications of the pane subjects and answers their
// update requests; PreviewAttribController sends the attribute pane's check-box clicks and note
// changes as commands and handles the XML-attribute button. Both offer the window's closing
// notice (WM_USER + 1, sent by the window factory) to their save question.
#pragma once

#include <tarrow/PreviewPanes.h>
#include <tarrow/ViewController.h>

#include <string>

class CommandParameter;
class FileAttribSubject;
class FilePreviewSubject;
class IRoroz;
class ViewNode;

// The preview window's type.
constexpr unsigned int PREVIEW_WINDOW_TYPE = 33;

class PreviewViewController : public ViewController<Preview> {
public:
    // Tool-bar commands of the preview pane.
    enum : UINT {
        ID_PV_PRINT = 40041,
        ID_PV_REDPEN = 40043,
        ID_PV_COPY = 40044,
        ID_PV_APPOPEN = 40045,
        ID_PV_DETAIL = 40046,
        ID_PV_PREVFILE = 40047,
        ID_PV_NEXTFILE = 40048,
        ID_PV_RELATE = 40049,
        ID_PV_UPPERFILE = 41227,
        ID_PV_LOWERFILE = 41228,
        ID_PV_ZOOMIN = 57652,
        ID_PV_ZOOMOUT = 57653,
        ID_PV_ZOOMALL = 57654,
        ID_PV_ZOOMACTUAL = 57655,
        ID_PV_REDSAVE = 57656,
        ID_PV_PREVPAGE = 57657,
        ID_PV_NEXTPAGE = 57658,
        ID_PV_REDCLEAR = 57659,
        ID_PV_RANGEZOOM = 57660,
        ID_PV_PRINTPREVIEW = 57609,
    };

    // Adopts the view and hands it the context menu 28676 (BrumeException without the
    // resource manager).
    PreviewViewController(Observer* observer, VisitorWnd* view);
    ~PreviewViewController() override;

    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    // WM_USER + 1: the save question for pending red-pen changes; then the template's.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Printing goes to the printing extension: each page as Command::PrintPage, the end as Command::PrintEnded, both sent
    // to the main window. Preparing sets the page count and prints without the dialog (except
    // in print preview), then lets the view go on.
    bool OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    bool OnPreparePrinting(CPrintInfo* pInfo) override;
    bool OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    virtual bool onFilePrint();
    virtual bool onRedPen();
    virtual bool onAppOpen();
    // Copies the shown file (Command::FileCopy) to a folder the user picks; cancelling copies nothing.
    virtual bool onFileCopy();
    // The open list that lists the file is brought forward (and the preview closed); else the
    // list of the file's folder is shown.
    virtual bool onDetailList();
    virtual bool onPrevFile();
    virtual bool onNextFile();
    virtual bool onRelateFile();
    virtual bool onZoomIn();
    virtual bool onRangeZoom();
    virtual bool onZoomOut();
    virtual bool onZoomAll();
    virtual bool onZoomActual();
    virtual bool onRedClear();
    virtual bool onRedSave();
    virtual bool onPrevPage();
    virtual bool onNextPage();
    virtual bool onUpperFile();
    virtual bool onLowerFile();

    // Whether each command is enabled now (the update rules of the preview tool bars).
    virtual bool canPrint();
    virtual bool canRedPen();
    virtual bool canUseFile();
    virtual bool canDetailList();
    ViewNode* listNode();
    virtual bool canMoveFile(bool next);
    virtual bool canCascade(bool upper);
    virtual bool canZoom();
    virtual bool canRangeZoom();
    virtual bool canRedSave();
    virtual bool canPrevPage();
    virtual bool canNextPage();

    virtual unsigned int getWndKey();
    virtual unsigned int getShownObjectID();
    virtual bool onClosing();
    // No paper file and the last show gave 1.
    virtual bool isImageShown();
    // For a virtual file related to a real file that real file; a real file itself; else null.
    virtual IRoroz* resolveRealFile(IRoroz* object);
    // For a real file related to a virtual file that virtual file (the list's row); else itself.
    virtual IRoroz* getListedObject(IRoroz* object);
    virtual bool showInOpenList();
    // The folder dialog; empty when cancelled.
    virtual std::string chooseCopyFolder();
    virtual bool isPdfFile();
    virtual bool isHtmlPreviewShown();
    // "ファイルが変更されています。保存しますか？" while red-pen changes are pending; Yes saves.
    virtual bool confirmRedSave();
    virtual bool hasRedInfo();
    // The last show did not find the file outside the work area (result is not -2).
    virtual bool isFileAvailable();

    FilePreviewSubject* getPreviewSubject();

protected:
    // Sends the notification with "WndType", "WndKey" and "RorozObjectID" (the selected object).
    bool notify(unsigned int code);
    // Runs the command of `id` with the bag (deleted here); false when there is no command.
    bool execute(unsigned int id, CommandParameter* parameter);
    bool notifyThenFollow(unsigned int code);
    bool endRedPen(unsigned int code, bool saved);
};

class PreviewAttribController : public ViewController<Attrib> {
public:
    enum : UINT { ID_PV_XMLATTRIB = 40050 };

    PreviewAttribController(Observer* observer, VisitorWnd* view);
    ~PreviewAttribController() override;

    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    // A click on "検査 済" and a change of the note become commands; WM_USER + 1 is the closing
    // notice. Always false, so the view goes on with the message.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual unsigned int getWndKey();
    virtual bool onXmlAttrib();
    virtual bool onUpdateXmlAttrib(CCmdUI* cmdUI);
    virtual bool onClosing();
    // The attribute pane saves its note as it is typed: nothing is ever pending.
    virtual bool confirmSave();
    // Command::CheckItem asking for the opposite of the box's state.
    virtual bool onInspectedClick();
    // The note's whole text as the label, then Command::FilePreviewLabelSave with it.
    virtual bool onLabelChange();

    FileAttribSubject* getAttribSubject();
};
