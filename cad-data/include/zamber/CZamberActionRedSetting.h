// The action that hands the red-pen markup program its setting lines ("ActRedSetting.act",
// section "TABLE_RESULT"): the page, the document's original name and the lines.
#pragma once

#include <zamber/CZamberAction.h>

class CZamberActionRedSetting : public CZamberAction {
public:
    // Makes the action's folder; the page is -1.
    CZamberActionRedSetting();
    CZamberActionRedSetting(const CZamberActionRedSetting* src);
    CZamberActionRedSetting(const CZamberActionRedSetting& src);
    ~CZamberActionRedSetting() override;
    CZamberActionRedSetting& operator=(const CZamberActionRedSetting& src);

    CZamberObject* Copy() const override;
    // Also empties the setting lines.
    void Free() override;
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;

    CString GetOrgDocFilename() const { return m_orgDocFilename; }
    void SetOrgDocFilename(const CString& name) { m_orgDocFilename = name; }
    int32_t GetPage() const { return m_page; }
    void SetPage(int32_t page) { m_page = page; }
    const CStringArray& GetRedSetting() const { return m_settings; }
    void SetRedSetting(const CStringArray& settings) { m_settings.Copy(settings); }

protected:
    void SetFilename(uint32_t code) override;

private:
    CString m_orgDocFilename;
    int32_t m_page = -1;
    CStringArray m_settings;
};
