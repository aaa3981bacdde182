// The project-information page of the medium sheet (template 295, "物件情報"): one row per
// project value, each labelled, required, hidden or read-only by the common master's "物件情報"
// records (row number under "表示", label under "データ", rule under "条件": 1 required, 2 hidden,
// 3 read-only). The rules apply in full for application type 1; for any other type the page is
// a display. OK checks the required rows, the coordinates within the national territory and
// their order; leaving the page hands the four boundary values to the sheet.
#pragma once

#include "CPageCmResize.h"

#include <mfc/combobox.h>

#include <map>
#include <string>

class CBukkenInfoPage : public CPageCmResize {
    DECLARE_DYNAMIC(CBukkenInfoPage)
public:
    enum { IDD = 295 };
    CBukkenInfoPage();
    ~CBukkenInfoPage() override;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    bool checkInput(std::string& message) override;

    void setSpecKey(std::string value) { m_strSpecKey = std::move(value); }
    void setContractNumber(std::string value) { m_strContractNumber = std::move(value); }
    void setName(std::string value) { m_strName = std::move(value); }
    void setStartDate(std::string value) { m_strStartDate = std::move(value); }
    void setEndDate(std::string value) { m_strEndDate = std::move(value); }
    void setOrderYear(std::string value) { m_strOrderYear = std::move(value); }
    void setContractAmount(std::string value) { m_strContractAmount = std::move(value); }
    void setAddress(std::string value) { m_strAddress = std::move(value); }
    void setCoordW(std::string value) { m_strCoordW = std::move(value); }
    void setCoordE(std::string value) { m_strCoordE = std::move(value); }
    void setCoordN(std::string value) { m_strCoordN = std::move(value); }
    void setCoordS(std::string value) { m_strCoordS = std::move(value); }
    void setOrderDepName(std::string value) { m_strOrderDepName = std::move(value); }
    void setNameOfContractor(std::string value) { m_strNameOfContractor = std::move(value); }
    void setProjectOutline(std::string value) { m_strProjectOutline = std::move(value); }

    // One master record on one row (second control -1 when the row has one).
    void applyRowRule(const std::string& label, const std::string& rule, bool& rowFlag, int labelID, int controlID,
                      int secondID);
    void fillSeedList();
    // A coordinate entered as DDDMMSS or DDMMSS: its fields within the ranges ("low&high" for
    // degrees, minutes and seconds) and the value between the bounds (same notation).
    bool checkCoordinate(const std::string& label, const std::string& value, const std::string& upper,
                         const std::string& lower, const std::string& degrees, const std::string& minutes,
                         const std::string& seconds, std::string& message);

    CComboBox m_comboSeed;
    CString m_strSeedCode;
    std::string m_strSpecKey;
    int m_nSeedIndex = 0;
    std::string m_strContractNumber;
    std::string m_strName;
    std::string m_strStartDate;
    std::string m_strEndDate;
    std::string m_strOrderYear;
    std::string m_strContractAmount;
    std::string m_strAddress;
    std::string m_strCoordW;
    std::string m_strCoordE;
    std::string m_strCoordN;
    std::string m_strCoordS;
    std::string m_strOrderDepName;
    std::string m_strNameOfContractor;
    std::string m_strProjectOutline;
    std::map<int, int> m_requiredRows;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void setReadOnly(int labelID, int controlID, int secondID);
};
