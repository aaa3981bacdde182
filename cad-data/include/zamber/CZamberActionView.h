// The action that has the outside checker show a drawing with chosen elements ("ActView.act",
// section "TABLE_VIEW"): the action's own file name, the document's original and file names,
// the page, and per element its value and its modify value ("0" past the end of that list).
#pragma once

#include <zamber/CZamberAction.h>

class CZamberActionView : public CZamberAction {
public:
    // Makes the action's folder; the page is -1.
    CZamberActionView();
    CZamberActionView(const CZamberActionView* src);
    CZamberActionView(const CZamberActionView& src);
    ~CZamberActionView() override;
    CZamberActionView& operator=(const CZamberActionView& src);

    CZamberObject* Copy() const override;
    // Also empties the element and modify arrays.
    void Free() override;
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;

    CString GetDocFilename() const { return m_docFilename; }
    void SetDocFilename(const CString& name) { m_docFilename = name; }
    CString GetOrgDocFilename() const { return m_orgDocFilename; }
    void SetOrgDocFilename(const CString& name) { m_orgDocFilename = name; }
    CDWordArray* GetArrayElement() { return &m_elements; }
    CDWordArray* GetArrayModify() { return &m_modify; }
    int32_t GetPage() const { return m_page; }
    void SetPage(int32_t page) { m_page = page; }

protected:
    void SetFilename(uint32_t code) override;

private:
    CString m_docFilename;
    CString m_orgDocFilename;
    CDWordArray m_elements;
    CDWordArray m_modify;
    int32_t m_page = -1;
};
