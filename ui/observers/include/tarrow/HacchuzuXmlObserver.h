// The view of the order-drawing register: one grid row per drawing record of the subject's list
// (row data = object number), column 0 the save tick, 1 the registered file name, 2 the work type
// (special 1211, or 1001 in an older schema), then the shown elements with 1006 before 1005, and
// one hidden column. Only five pages of rows get their texts at once; a scroll fills the next
// page. Edits of a drawing's elements refresh its cell, its discarded copies, the items that
// depend on the drawing kind and the composed file name. For the controller it stores the ticks as
// the save list. What the headings and the rows show (RegisterColumns, RegisterRows), the filling of
// the rows page by page (RegisterPageFill), the special elements' names and the composing of the
// file names are kept by collaborators of their own; the selected block's cut, copy and paste
// (RegisterClipboard) and the marked rows' moves (RegisterMarkedRows) are the controller's, over
// the same grid.
#pragma once

#include <fennix/Observer.h>
#include <tarrow/XmlElementFunctors.h>

#include <brume/MasterData.h>

#include <quenta/Xcs270XmlNode.h>

#include <win32/window.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CHacchuzuXmlViewDlg;
class CVSFlexGrid;
class CommandParameter;
class DrawingFileNameComposer;
class DmRorozXmlData;
class HacchuzuXmlSubject;
class IMaster;
class IRoroz;
class IRule;
class RegisterColumns;
class RegisterPageFill;
class RegisterRowMoves;
class RegisterRows;
class SpecialElementNames;

class HacchuzuXmlObserver : public Observer {
public:
    HacchuzuXmlObserver();
    ~HacchuzuXmlObserver() override;

    bool initUpdate() override;
    bool update(CommandParameter* parameter) override;
    virtual unsigned int getType();
    virtual bool refreshRow(long row);
    virtual bool isValid();
    virtual void showFileNames(const std::string& source, const std::string& changed);
    virtual bool isValidParameter(void* parameter);
    // The rule of the listed drawings' kind; null without a drawing.
    virtual IRule* getRule();
    virtual void destroyWindow();
    virtual bool initList();
    virtual bool initGrid();
    virtual bool updateList();
    virtual bool setListData(IRoroz* object, long row);
    virtual bool setCellDataByName(const std::string& name, const std::string& value, long row);
    virtual bool setXMLData(IRoroz* object, long row);
    virtual bool setHeader();
    virtual bool setSchemaHeader(long& column);
    virtual bool isDisplayElement(const MasterData& record);
    virtual bool getDrawingSectionID(unsigned int& section);
    virtual bool getDrawingSectionIDList(std::vector<unsigned int>& sections);
    virtual void appendColumn(const MasterData& record, long& column);
    virtual bool setRequiredColor(int required, long column);
    virtual std::string getFileNameItem(const std::string& fileName, unsigned int special);
    virtual bool updateElement(IRoroz* object, const std::string& name);
    virtual bool onXMLUpdate(CommandParameter* parameter);
    virtual bool setCellData(long row, long column, const std::string& text);
    virtual bool IsRegister(CommandParameter* parameter);
    virtual bool IsRemover(CommandParameter* parameter);
    virtual bool IsScroll(CommandParameter* parameter);
    virtual bool IsMove(CommandParameter* parameter);
    virtual bool updateCancelDrawings(IRoroz* object, const std::string& name, const std::string& value);
    virtual bool isValidValue(const std::string& a, const std::string& b);
    virtual bool normalizeCADVersion(IRoroz* object, long row);
    virtual bool isDrawingNameNewType();

    // Rows and cells.
    bool updateSortList();
    void setRowColor(unsigned int id, long row);
    void setRowForeColor(long row, unsigned long colour);
    unsigned int getRorozObjectID(long row);
    // The name of the element with the special id in the object's schema section, asked of each
    // schema master and section once (empty as DmCommonFunction::getXMLSpecialElement answers it).
    std::string specialElementOf(IRoroz* object, unsigned int id);
    // The same for several special numbers, the drawing's schema asked once.
    std::vector<std::string> specialElementsOf(IRoroz* object, std::initializer_list<unsigned int> ids);
    // The data row that shows the object (-1 when none): the row it was last found in when it is
    // still there, otherwise looked for.
    long rowOfObject(unsigned int id);
    std::string getCellData(long row, long column);
    virtual void createDrawingFileName(IRoroz* object, long row);
    // Whether the file name is this class's own composing: a variant that makes it its own way
    // answers false, and every update then asks createDrawingFileName.
    virtual bool composesOwnFileName() const { return true; }
    // The file name's parts, then its own element, found in one walk of the drawing's data.
    std::vector<Xcs270XmlNode> fileNameElements(DmRorozXmlData& data, const std::string& element);
    // Composes from parts found so, with nothing run on the data since the walk.
    void composeFileName(IRoroz* object, long row, DmRorozXmlData& data, const std::string& element,
                         const std::vector<Xcs270XmlNode>& found);
    // After commands.
    bool refreshList();
    bool hasNoDrawingKindChoices(IRoroz* object);
    // The ticked rows' objects as the work area's save list; their number.
    int saveCheckList();

    // The last row that has its texts.
    long getFillBottom() const;
    bool isOldSchema() const { return m_bOldSchema; }
    bool isNewNameType() const { return m_bNewNameType; }
    // The column headed by the name (from column 2); -1 when none.
    long columnOf(const std::string& name);
    // The file-name column (the heading of special element 1); -1 when none.
    long fileNameColumn();

protected:
    // How the rows follow a move command; an edition that moves otherwise answers its own.
    virtual RegisterRowMoves& rowMoves();

    CVSFlexGrid* grid();
    HacchuzuXmlSubject* subject();
    CHacchuzuXmlViewDlg* dialog();
    // The shown element records of a schema master in column order from column 2; false when the
    // master, the drawing section or the records cannot be read. Kept per master.
    bool displayedElements(IMaster* schema, std::vector<MasterData>*& elements);
    CVSFlexGrid* m_pGrid = nullptr;
    bool m_bOldSchema = false;
    bool m_bNewNameType = false;

private:
    // what the headings and the rows show
    std::unique_ptr<RegisterColumns> m_columns;
    std::unique_ptr<RegisterRows> m_rows;
    // which rows have their texts, over m_rows
    std::unique_ptr<RegisterPageFill> m_pages;
    std::unique_ptr<SpecialElementNames> m_specialNames;
    std::unique_ptr<DrawingFileNameComposer> m_fileNames;

    // The page fill's filling of one row: setListData.
    class RowFill;
    std::unique_ptr<RowFill> m_rowFill;

    // The subject's drawings listed again, as m_pages fills them.
    bool fillRows(bool tickEachRow);
    // The moved drawing's row after a move command, as rowMoves takes it.
    bool updateFileMove(CommandParameter* parameter);
    // specialElementsOf into names[0], names[1], … (one per id), nothing allocated for the answer
    void specialElementsInto(IRoroz* object, std::initializer_list<unsigned int> ids, std::string* names);
};
