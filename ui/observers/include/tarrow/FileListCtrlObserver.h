// Draws a file-list window's rows into its FileListCtrl from the window's FileListViewSubject:
// the fixed columns (inspected box, label mark, file type; the client edition's file type alone,
// tarrow/FileListColumns.h), data columns from the masters of the
// listed objects' rule, the file columns; check boxes, label and type images, sort marks in the
// header. Only the first two pages of rows are filled when the list is built; fillVisibleItems
// fills the others as they come into view. The window factory gives the control its header image
// list and extended styles (grid lines, sub-item images, check boxes, full-row selection).
#pragma once

#include <tarrow/FileListSubject.h>

#include <fennix/Observer.h>

#include <functional>
#include <string>
#include <vector>

class CListCtrl;
class CommandParameter;
class IMaster;
class IRoroz;
class MasterData;
class RorozXmlData;

class FileListCtrlObserver : public Observer {
public:
    // How setItem treats a row.
    enum ITEM_MODE {
        ITEM_INSERT = 0,         // a new row with the object's id and check box only
        ITEM_FILL = 1,           // a new row, filled
        ITEM_FILL_EXISTING = 2,  // the row given by its index, filled
    };

    FileListCtrlObserver();
    ~FileListCtrlObserver() override;

    bool initUpdate() override;
    // MenuCommand::AllUpdate reload, Command::SortByColumn sort marks and rows, Command::FilePreviewLabelSave and Command::RedInfoUpdate label images, Command::SelectInFileList and
    // Command::ThumbnailSelectionChanged selection, Command::ShowFileList the whole list, Command::CheckItem a check box; false for other numbers.
    bool update(CommandParameter* parameter) override;

    // True while the observer itself changes the list (its controller then sends nothing).
    virtual void setUpdating(bool updating);
    virtual bool isUpdating();
    // The row of the object id, -1 when none (found through the list's index).
    virtual int findItem(unsigned int objectID);
    // A schema element shown as a column: data type not 0, attribute not 1, base item 1.
    virtual bool isListColumn(const MasterData& element);
    // The list built again, keeping the selected rows that remain and the top row.
    virtual bool reload();

    // Columns and rows, then the command's selection; "ファイル一覧の生成に失敗しました。" logged
    // and false when the build fails.
    bool createList(CommandParameter* parameter);
    bool createColumns();
    bool createItems();
    bool setItem(IRoroz* object, ITEM_MODE mode, int row);
    bool updateLabelImages(CommandParameter* parameter);
    bool updateCheck(CommandParameter* parameter);
    bool selectItems(CommandParameter* parameter);
    bool clearSelection();
    bool setSortMark(SORT_DIRECTION direction, int column);
    // Fills the rows around the visible page that are not filled yet (the last two pages with
    // `toEnd`); false when the rows and the subject's list disagree.
    bool fillVisibleItems(bool toEnd);

protected:
    CListCtrl* listCtrl();
    FileListViewSubject* fileList();
    bool createInspectColumns(int position);
    bool createSchemaColumns(int position);
    // The label image key of the object: "LABEL", "REDLABEL", "RED", else `none`.
    std::string labelImage(IRoroz* object, const std::string& none);

private:
    // The columns left of the data columns (filelist::kFirstDataColumn of them).
    void insertFixedColumns(CListCtrl& list);
    // For a fixed column shown as an image (label mark, file type), true with its header image:
    // plain, or sorted by `direction` when it is the sorted `column`.
    static bool fixedColumnImage(int item, int column, SORT_DIRECTION direction, int& image);
    int insertDataColumn(int position, const std::string& name, int format);
    // The data columns from `position`: "ファイル名" for objects without XML data; else `add`
    // over the master the first listed object brings, then over each loaded rule's master
    // `number` until one has records of the object's section.
    bool createDataColumns(int position, unsigned int number,
                           const std::function<IMaster*(IRoroz*, RorozXmlData*)>& ownMaster,
                           const std::function<bool(IMaster*, unsigned int, int&, bool&)>& add);

    std::vector<std::string> m_schemaColumns;
    std::vector<std::string> m_inspectColumns;
    bool m_updating = false;
    bool m_xmlDataColumns = true;
    bool m_fileColumns = false;  // the size and time columns exist
    bool m_pathColumn = false;   // and the path column
    bool m_building = false;     // createItems is appending rows
    bool m_boxes = false;        // the list has check boxes (while building)
    int m_nextRow = 0;           // the row createItems appends (while building)
    CListCtrl* m_buildList = nullptr;  // the list (while building)
};
