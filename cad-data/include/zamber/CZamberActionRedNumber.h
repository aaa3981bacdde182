// The action that points the red-pen markup program at one finding of a check result file
// ("ActRedNumber.act", section "TABLE_RESULT"): all pages or one page, the document's original
// and file names, the result file, the finding's kind and index (the kinds and numbering of the
// result file) and a message.
#pragma once

#include <zamber/CZamberAction.h>

class CZamberActionRedNumber : public CZamberAction {
public:
    // Makes the action's folder; all pages, page 1, result kind and index 0.
    CZamberActionRedNumber();
    CZamberActionRedNumber(const CZamberActionRedNumber* src);
    CZamberActionRedNumber(const CZamberActionRedNumber& src);
    ~CZamberActionRedNumber() override;
    CZamberActionRedNumber& operator=(const CZamberActionRedNumber& src);

    CZamberObject* Copy() const override;
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;

    CString GetDocFilename() const { return m_docFilename; }
    void SetDocFilename(const CString& name) { m_docFilename = name; }
    CString GetOrgDocFilename() const { return m_orgDocFilename; }
    void SetOrgDocFilename(const CString& name) { m_orgDocFilename = name; }
    CString GetRltFilename() const { return m_rltFilename; }
    void SetRltFilename(const CString& name) { m_rltFilename = name; }
    bool IsAllPage() const { return m_allPage; }
    void SetAllPage(bool all) { m_allPage = all; }
    uint32_t GetPage() const { return m_page; }
    void SetPage(uint32_t page) { m_page = page; }
    uint32_t GetResultKind() const { return m_resultKind; }
    void SetResultKind(uint32_t kind) { m_resultKind = kind; }
    uint32_t GetResultIndex() const { return m_resultIndex; }
    void SetResultIndex(uint32_t index) { m_resultIndex = index; }
    CString GetMessageA() const { return m_message; }
    void SetMessage(const CString& message) { m_message = message; }

protected:
    struct NoFolder {};
    // The fields' defaults without a folder, for a kind that makes its own.
    explicit CZamberActionRedNumber(NoFolder);
    void SetFilename(uint32_t code) override;

private:
    CString m_docFilename;
    CString m_orgDocFilename;
    CString m_rltFilename;
    bool m_allPage = true;
    uint32_t m_page = 1;
    uint32_t m_resultKind = 0;
    uint32_t m_resultIndex = 0;
    CString m_message;
};
