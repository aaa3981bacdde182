// The observer of page 10: fills the page (guidance, modes, the drawing management files of the
// delivery read, one row each, in grid 1090 "　|フォルダ名|パス" with the chosen one ticked) and
// decides Next. An intermediate work file is read (Command::DmTnxRead) and leads to page 13; a folder without
// a drawing management file leads to page 12; otherwise the file must not be UTF-16 and a
// guideline must fit it (master 10, the item-check master 13 admitting it): several lead to page
// 11, one with one guideline to create reads the drawings (Command::DmImageRead) and leads to page 13.
// Messages: "有効な中間ファイルを選択してください。", the Unicode message naming the file twice,
// "%sが対応外のバージョンのため発注図書を作成できません。".
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

#include <memory>
#include <string>
#include <vector>

class CommonMasterOperator;
class CVSFlexGrid;
class IMaster;
class IRoroz;

class DmDSelectPageObserver : public MediaReadPageBaseObserver {
public:
    DmDSelectPageObserver();
    ~DmDSelectPageObserver() override;
    // It owns the item-check master it loaded.
    DmDSelectPageObserver(const DmDSelectPageObserver&) = delete;
    DmDSelectPageObserver& operator=(const DmDSelectPageObserver&) = delete;

    bool initUpdate() override;
    bool getNextPageIndex(CommandParameter* parameter) override;
    virtual bool activePage(CommandParameter* parameter);
    // The candidates shown in the grid; false when the subject is not page 10's.
    virtual bool updateList(std::vector<std::string>& list);
    virtual int getFileListCount();

    // The delivery's drawing management files (the first path of each name, tree order).
    bool getFileList();
    bool initGrid();
    bool IsDrawingFile(IRoroz* object);
    // The item-check master (13) from the master folder, restored from the shipped copy when it
    // is missing; always true (a master that cannot be read admits every guideline).
    bool getItemCheckMst();
    bool copyMasterFile();
    bool isItemCheckMst(const std::string& specClass, const std::string& controlName, const std::string& specKey);
    bool isMediaRead();
    const std::vector<std::string>& fileList() const { return m_fileList; }

protected:
    // The page filled on its own activation and on the pages' reset (Command::DmPagesReset).
    bool onInit(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;

private:
    bool folderNext(CommandParameter* parameter, uint32_t& next);
    bool fileNext(CommandParameter* parameter, uint32_t& next);
    void unloadItemCheck();

    std::vector<std::string> m_fileList;
    CVSFlexGrid* m_grid = nullptr;
    CommonMasterOperator* m_itemCheckOperator = nullptr;
    IMaster* m_itemCheckMaster = nullptr;
};
