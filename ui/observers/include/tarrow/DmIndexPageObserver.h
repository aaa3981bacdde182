// The observer of page 13, the construction information: fills grid 1083 with the shown elements
// of the index data, one row each ("項目名|データ|データ長|データ表現|記入例", the names coloured by
// whether they must be filled in), puts this year and today into the order year and the
// construction dates still at their zero defaults (the grid only), refreshes a row when the index
// data changes, and runs Next (the register of drawings, Command::HacchuzuXml, decides the page)
// and Back (the data read so far is discarded, Command::DmClose, and page 10 shown).
// Message: "図面管理登録画面に戻る場合は読込み中のデータを破棄します。よろしいですか？".
#pragma once

#include <tarrow/MediaReadPageBaseObserver.h>

#include <brume/MasterData.h>

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CVSFlexGrid;

class DmIndexPageObserver : public MediaReadPageBaseObserver {
public:
    // The six texts of one grid row, in column order; the last is always empty.
    struct XmlInputItem {
        std::string name;
        std::string value;
        std::string length;
        std::string inputType;
        std::string example;
        std::string hidden;
    };

    DmIndexPageObserver();
    ~DmIndexPageObserver() override;
    DmIndexPageObserver(const DmIndexPageObserver&) = delete;
    DmIndexPageObserver& operator=(const DmIndexPageObserver&) = delete;

    bool initUpdate() override;
    bool getNextPageIndex(CommandParameter* parameter) override;
    bool onBack(CommandParameter* parameter) override;
    // The rows again, with `row` (kept inside the data rows) selected and shown.
    virtual void ResettingGrid(long row);
    virtual void ResettingGrid();
    // The schema records of the index data's section, read again on every call; null when they
    // cannot be read. The observer owns them.
    virtual std::vector<MasterData>* getSectionInfo(unsigned int rorozID);
    virtual std::map<std::string, MasterData>* getSectionMap(unsigned int rorozID);

    // The clock of the defaults; the system's unless a test sets one (null: the system's again).
    static void setClock(std::function<std::time_t()> clock);

protected:
    // The rows on the page's own activation; the XML updates refresh a row.
    bool onInit(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;
    bool initGrid();
    bool setXMLData();
    bool setRowData(long row, std::string& value, MasterData& record, unsigned int objectID);
    bool setGridRowData(long row, XmlInputItem& item);
    bool setRequiredColor(unsigned int required, long row);
    bool setCellData(long row, long col, const std::string& text);
    bool updateCell(std::string name, std::string value);
    bool updateXmlData(CommandParameter* parameter);
    bool deleteData();

private:
    CVSFlexGrid* grid();

    std::map<unsigned int, std::unique_ptr<std::vector<MasterData>>> m_sectionInfo;
    std::map<unsigned int, std::unique_ptr<std::map<std::string, MasterData>>> m_sectionMap;
};
