// The observer of page 14, the 特記仕様書: grid 1083 "元ファイル名|変換後ファイル名|パス",
// one row per listed file with its name, the name it gets in the ordering documents (SPEC and
// its number in the list, its own extension) and its path. The texts of rows beyond one and a
// half screens are filled when they scroll into view. Rows follow registrations, removals and
// moves; Next leads to page 15, Back reopens the register of drawings (Command::HacchuzuXml).
// Messages: the guidance "特記仕様書、または特別仕様書を登録してください。…" and
// "最大登録数を超える分のファイルは無視されました。".
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

#include <string>
#include <vector>

class CVSFlexGrid;
class IRoroz;

class DmSpecSelectPageObserver : public MediaReadPageBaseObserver {
public:
    enum SCROLL_DIRECTION { SCROLL_UP = 0, SCROLL_DOWN = 1 };

    DmSpecSelectPageObserver();
    ~DmSpecSelectPageObserver() override;
    DmSpecSelectPageObserver(const DmSpecSelectPageObserver&) = delete;
    DmSpecSelectPageObserver& operator=(const DmSpecSelectPageObserver&) = delete;

    bool initUpdate() override;
    bool getNextPageIndex(CommandParameter* parameter) override;
    bool onBack(CommandParameter* parameter) override;

    virtual bool updateList();
    virtual bool updateFileMove(CommandParameter* parameter);
    // Exchanges two rows; the numbered names stay in row order and swap their extensions.
    virtual bool changeRowData(long a, long b);
    virtual bool IsRegister(CommandParameter* parameter);
    virtual bool IsRemover(CommandParameter* parameter);
    virtual bool IsScroll(CommandParameter* parameter);
    virtual bool IsMove(CommandParameter* parameter);

    bool isUp();
    bool isDown();
    bool isSelectFirstFile();
    bool isSelectLastFile();
    // The ids of the selected rows, top to bottom.
    bool getSelectFiles(std::vector<unsigned int>& ids);
    unsigned int getRorozObjectID(long row);

    long firstLoadedRow() const { return m_firstLoadedRow; }
    long lastLoadedRow() const { return m_lastLoadedRow; }

protected:
    // The list on the page's own activation; registrations, removals, moves and scrolling follow.
    bool onInit(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;
    bool initGrid();
    std::string getCellData(long row, long col);
    bool setCellData(long row, long col, const std::string& text);
    bool updateVisibleList(CommandParameter* parameter);
    bool setListData(IRoroz* file, long row);
    bool calcVisibleRowData(long row, SCROLL_DIRECTION direction);
    bool isVisibleRowData(long row, SCROLL_DIRECTION direction);
    bool calcBackgroundRow(long row, SCROLL_DIRECTION direction, long& first, long& last);

private:
    CVSFlexGrid* grid();
    long visibleSpan();
    void selectionBounds(long& upper, long& lower);

    long m_firstLoadedRow = 0;
    long m_lastLoadedRow = 0;
};
