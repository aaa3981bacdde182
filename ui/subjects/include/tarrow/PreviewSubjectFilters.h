// What a command means for the preview window's panes. The preview filter and the attribute
// filter are twins: FilePaneSubjectFilter carries every shared operation, each twin its table of
// commands and its differences (the attribute pane has no page images, no red pen and no range
// zoom). A false answer leaves the observers untold. Missing managers throw BrumeException out of
// the operations that do not catch (see each).
#pragma once

#include <fennix/SubjectFilter.h>
#include <fennix/WindowManager.h>

#include <string>

class CommandParameter;
class FileListViewSubject;
class FilePaneState;
class IRoroz;
class PaneSubjectState;
struct REDBAR_INFO;

class FilePaneSubjectFilter : public SubjectFilter {
public:
    ~FilePaneSubjectFilter() override;

    // True for MenuCommand::AllUpdate; otherwise only when the bag holds "RorozObjectID".
    bool isInclude(CommandParameter* parameter) override;
    bool initUpdate() override;

    // The object of "RorozObjectID" made the selected one (false when there is none, when the
    // active view is missing or unbuilt, or when nothing can be shown for it).
    virtual bool showFile(CommandParameter* parameter);
    // "Generalbool" as the inspected flag when "RorozObjectID" is the selected object.
    virtual bool setInspectedFlag(CommandParameter* parameter);
    // Switch A; the preview's twin flips switch B.
    virtual bool toggleXmlAttributeView();
    // Switch B; the preview's twin flips switch A.
    virtual bool toggleRelateListView();
    virtual bool toggleRedPenMode();
    virtual bool showPreviousPage();
    virtual bool showNextPage();
    virtual bool showPreviousFile();
    virtual bool showNextFile();
    // As setInspectedFlag, for the shown object; false (never thrown) for a missing parameter.
    virtual bool setShownInspectedFlag(CommandParameter* parameter);
    // "GeneralStr" as the label when "RorozObjectID" is the shown object; false (never thrown)
    // for a missing parameter.
    virtual bool setLabel(CommandParameter* parameter);
    // Page count, page 1 and the per-page files of a real file; nothing for another object.
    virtual bool setPageFiles(IRoroz* object);
    // The object as the selected one, and the file to show for it. "表示するファイルが登録されて
    // いません。" (log and warning box) for an object with nothing to show.
    virtual bool selectObject(IRoroz* object);
    // Remembers the node of the object in the active view; false without a built view.
    virtual bool locateViewNode(IRoroz* object);
    // One page back or forward; the caller keeps the page within 1 and the page count.
    virtual bool changePage(bool next);
    // The neighbour in the open file list, else the view node's sibling.
    virtual bool moveFile(bool next);
    // The previous or next row of the open file list; null when there is none.
    virtual IRoroz* getNeighbourInFileList(bool next);
    // 0 the higher file, 1 the lower file of a cascaded file.
    virtual bool moveCascadeFile(int direction);
    virtual bool loadRedBarInfo();
    virtual bool saveRedBarInfo();
    // The image file of a page of a real file.
    virtual std::string getPageImagePath(IRoroz* object, long page);
    // The first related real file, through the relations the structure master classes as owned;
    // each object visited once.
    virtual IRoroz* findRelatedRealFile(IRoroz* object);
    // The object itself when it is a real file, else findRelatedRealFile of it.
    virtual IRoroz* findDisplayFile(unsigned int objectID);
    // The HTML rendering of a management file; the flag and path follow the shown file.
    virtual void setHtmlPreview(IRoroz* object);
    virtual bool markRedPenPending();

protected:
    FilePaneSubjectFilter(Subject* subject, PaneSubjectState* pane, FilePaneState* file);

    PaneSubjectState* m_pPane;
    FilePaneState* m_pFile;
};

class FileAttribSubject;

class FileAttribSubjectFilter : public FilePaneSubjectFilter {
public:
    explicit FileAttribSubjectFilter(FileAttribSubject* subject);
    ~FileAttribSubjectFilter() override;

    // Command::FilePreview, Command::PreviousFile, Command::NextFile, Command::PreviousPage, Command::NextPage, Command::XmlAttributeView, 0xA106.
    bool get(CommandParameter* parameter) override;
    // Read and write no settings: only open (or create) the product's key.
    bool loadRedBarInfo() override;
    bool saveRedBarInfo() override;
    // Always empty: the attribute pane shows no page image.
    std::string getPageImagePath(IRoroz* object, long page) override;
    // Does nothing.
    bool markRedPenPending() override;
};

class FilePreviewSubject;

class FilePreviewSubjectFilter : public FilePaneSubjectFilter {
public:
    explicit FilePreviewSubjectFilter(FilePreviewSubject* subject);
    ~FilePreviewSubjectFilter() override;

    // MenuCommand::AllUpdate, Command::FilePreview, Command::FilePreviewLabelSave, Command::RedPenMode, Command::PreviousFile to Command::RedPenSave, Command::PreviousPage, Command::NextPage, Command::RedPenClear to Command::LowerFile,
    // Command::XmlAttributeView, Command::RangeZoom, 0xA14B.
    bool get(CommandParameter* parameter) override;
    bool toggleXmlAttributeView() override;
    bool toggleRelateListView() override;
    bool showPreviousPage() override;
    bool showNextPage() override;
    bool showPreviousFile() override;
    bool showNextFile() override;
    // From the product's key under HKEY_CURRENT_USER, when it has "RedBarFontName"; a
    // "RedBarInfo" that is not seven integers is ignored whole, the font name included.
    bool loadRedBarInfo() override;
    // The settings of the first observer's Preview pane, written to the product's key; false
    // (and "レジストリ情報設定に失敗しました。" logged) when they cannot be written.
    bool saveRedBarInfo() override;
    // Pending := edit mode.
    bool markRedPenPending() override;
    // The red pen of the current page saved (true) or cleared (false): edit mode off.
    virtual bool endRedPen(bool saved);
    virtual bool toggleRangeZoom();
    // Command::FileConverted of the shown object with "FileConvertStatus" 1: the page files read again (the
    // page kept while in range); true then.
    virtual bool pageConverted(CommandParameter* parameter);

protected:
    // Writes the record to the product's key; false (and the failure logged) when it cannot.
    bool writeRedBarInfo(const REDBAR_INFO& info);

private:
    FilePreviewSubject* m_pPreview;
};

// The kind of list window the user is looking at: 30 the file list (a file view is active, or
// the side bar's tree has a folder selected), 34 the search view; 0 when it cannot be told.
unsigned int openListWindowType();
// The subject of the first open window of that kind (its record in `record` when given); null
// when there is none.
FileListViewSubject* openListSubject(WindowManager::WindowType* record);

// The first real file related to the object: its related objects in list order, then,
// recursively, those the structure master of the object's rule classes as owned by it (result
// 2); each object visited once. Null without relations, rule or structure master.
IRoroz* findRelatedRealFileOf(IRoroz* object);
