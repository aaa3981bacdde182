// The reading wizard's media-information page (template 238): the media read before, one tab per
// media type, one row per medium. The page owns its column definitions (storage items of the
// keep-common master before and after five fixed columns), turns each into cell behaviour, sorts,
// keeps the widths, checks edited cells ("無効なデータが入力されました。データをリセットします。")
// and reads a work area's index file name ("WORKAREA.DXMLの読み込みに失敗しました。…",
// "WORKAREA.DXMLの<IndexName>の指定が正しくありません。…"). Its observer fills it, its
// controller acts on its buttons.
#pragma once

#include "CComboListCtrl.h"

#include <garnox/KEEP_INFO.h>
#include <garnox/MediaInfoItem.h>

#include <mfc/afx.h>
#include <mfc/listctrl.h>
#include <mfc/propsheet.h>
#include <mfc/tabctrl.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CharDataChecker;
class IMaster;
class KeepCommonMasterOperator;

class CMediaInfoControlPage : public CPropertyPageEx {
    DECLARE_DYNCREATE(CMediaInfoControlPage)
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = 238 };
    typedef std::map<unsigned int, KEEP_INFO> KeepInfoMap;

    CMediaInfoControlPage();
    ~CMediaInfoControlPage() override;
    CMediaInfoControlPage(const CMediaInfoControlPage&) = delete;
    CMediaInfoControlPage& operator=(const CMediaInfoControlPage&) = delete;

    BOOL OnInitDialog() override;
    // Back "< 戻る", Next "開く >" and the header's question; 0 outside the wizard sheet.
    BOOL OnSetActive() override;

    // The keep-common master, loaded once and only in registration mode (application type 1).
    bool getKeepCommonMst();
    // Stores the definition under `column` and moves `column` on. The first form gives the
    // "業種" and "部門" columns the host's lists as their entries (registration mode only).
    void AddKeepInfo(unsigned int& column, const KEEP_INFO& info);
    void AddKeepInfo(unsigned int& column, std::string target, std::string dispName, std::string designInit,
                     std::string constInit, std::string initData, std::string saveName, std::string save,
                     std::string cellType, std::string cellWidth, std::string inputFilter, std::string required,
                     std::string designInput, std::string constInput, std::list<MasterItem> designCombo,
                     std::list<MasterItem> constCombo);
    // The five fixed columns.
    void setFixedColData(unsigned int& column);
    // The list's column `column` as the definition makes it for the media type; moves `column` on.
    void setCellCondition(MediaInfoItem::MediaType type, unsigned int& column, const KEEP_INFO& info);

    // By the sort column's text, case ignored, reversed while the reverse flag is set.
    void ListSort();
    void ListColWidthUpdate();

    // The column's "入力フィルター"; "" (0) past the last column.
    CString getFilterData(unsigned int column);
    unsigned int getFilterType(unsigned int column);

    // The end of an in-place edit: 0 when the text was checked (a refused text empties the cell
    // and sets the invalid-edit flag), 1 when nothing was checked.
    LRESULT OnEndLabelEditVariableCriteria(WPARAM wParam, LPARAM lParam);
    // The entries of a combo cell, by the tab shown.
    LRESULT PopulateComboList(WPARAM wParam, LPARAM lParam);

    CString GetItemText(HWND list, int row, int column) const;
    CString getHeaderItemText(CHeaderCtrl* header, int index);

    // The index file named by <IndexName> of the folder's WORKAREA.DXML; `name` unchanged when the
    // element is missing. False (with its message) when the file does not load or names nothing.
    virtual bool getIndexName(std::string folder, std::string& name);

    KeepInfoMap& getKeepInfoMap() { return m_keepInfo; }
    KeepCommonMasterOperator* getKeepCommonOperator() { return m_keepOperator.get(); }
    // The media known to the page: record id to folder name.
    std::map<unsigned int, std::string>& getKnownMedia() { return m_knownMedia; }
    // The test-storage rows' folders as the disk spells them; a row's item data is its index here.
    DWORD_PTR keepTestFolder(const std::string& name);
    std::string getTestFolder(DWORD_PTR data) const;
    void clearTestFolders() { m_testFolders.clear(); }
    CTabCtrl& getTab() { return m_tabCtrl; }
    CComboListCtrl& getList() { return m_listCtrl; }

    uint32_t m_nSortCol = 0;
    uint32_t m_nReverse = 1;
    bool m_bInvalidEdit = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnColumnclick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT onEndEdit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT onComboEntries(WPARAM wParam, LPARAM lParam);

    CTabCtrl m_tabCtrl;
    CComboListCtrl m_listCtrl;
    KeepInfoMap m_keepInfo;
    std::map<unsigned int, std::string> m_knownMedia;
    std::vector<std::string> m_testFolders;
    std::unique_ptr<IMaster> m_keepMaster;
    std::unique_ptr<KeepCommonMasterOperator> m_keepOperator;
    std::unique_ptr<CharDataChecker> m_checker;
};
