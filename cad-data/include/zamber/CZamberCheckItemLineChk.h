// Dimension and leader lines: elements on size-type layers (with the individual check on) and
// dimension and leader texts (ID 11 to 20, 21 or 30) must have the line type, SXF line type and
// line width to check. A failure is one line-check finding with its code: 1 line type, 2 line
// width, 3 SXF line type (2126, 2127, 2135 to 2138, 2142, 2143).
#pragma once

#include <zamber/CZamberCheckItem.h>

#include <mfc/collections.h>

class CZamberCheckItemLineChk : public CZamberCheckItem {
public:
    CZamberCheckItemLineChk();
    ~CZamberCheckItemLineChk() override;

    CZamberObject* Copy() const override;
    // Every element of the owner's document.
    bool Check() override;
    // True with the check flag off or no check switched on. Texts with another ID than 11 to 21
    // and 30 are not judged.
    bool Check(const CZamberElement* element);

    CString GetChkType() const { return m_chkType; }
    void SetChkType(const CString& type) { m_chkType = type; }
    CString GetChkWidth() const { return m_chkWidth; }
    void SetChkWidth(const CString& width) { m_chkWidth = width; }
    bool IsCheckLineChk() const { return m_lineChk; }
    void SetCheckLineChk(bool on) { m_lineChk = on; }
    bool IsKobetuCheckLineChk() const { return m_kobetu; }
    void SetKobetuCheckLineChk(bool on) { m_kobetu = on; }
    bool IsCheckWidth() const { return m_checkWidth; }
    void SetCheckWidth(bool on) { m_checkWidth = on; }
    bool IsCheckType() const { return m_checkType; }
    void SetCheckType(bool on) { m_checkType = on; }
    bool GetLayerUnderBar() const { return m_layerUnderBar; }
    void SetLayerUnderBar(bool on) { m_layerUnderBar = on; }
    bool GetLayerHyphen() const { return m_layerHyphen; }
    void SetLayerHyphen(bool on) { m_layerHyphen = on; }
    int32_t GetLayerNum() const { return m_layerNum; }
    void SetLayerNum(int32_t count) { m_layerNum = count; }
    CStringArray* GetLayerName() { return &m_layerNames; }
    CStringArray* GetLayerStart() { return &m_layerStarts; }
    CStringArray* GetLayerEnd() { return &m_layerEnds; }
    CString GetChkSXFType() const { return m_chkSXFType; }
    void SetChkSXFType(const CString& type) { m_chkSXFType = type; }
    bool IsCheckSXFType() const { return m_checkSXFType; }
    void SetCheckSXFType(bool on) { m_checkSXFType = on; }

private:
    CString m_chkType;
    CString m_chkWidth;
    bool m_lineChk = false;
    bool m_kobetu = true;
    bool m_checkWidth = false;
    bool m_checkType = false;
    bool m_layerUnderBar = false;
    bool m_layerHyphen = false;
    int32_t m_layerNum = 0;
    CStringArray m_layerNames;
    CStringArray m_layerStarts;
    CStringArray m_layerEnds;
    CString m_chkSXFType;
    bool m_checkSXFType = false;
};
