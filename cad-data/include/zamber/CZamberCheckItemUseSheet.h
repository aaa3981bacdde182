// How plan and cross-section drawings are drawn: a drawing recognised by a keyword in its original
// file name or in a layer template's file name as a plan (kind 1) or a cross-section (kind 2) is
// one finding (2145, 2146) on a page whose matching sheet-use flag is off.
#pragma once

#include <zamber/CZamberCheckItem.h>

#include <mfc/collections.h>

class CZamberCheckItemUseSheet : public CZamberCheckItem {
public:
    // The keyword lists start with a placeholder entry that is never matched.
    CZamberCheckItemUseSheet();
    ~CZamberCheckItemUseSheet() override;

    CZamberObject* Copy() const override;
    // True; the run checks by page.
    bool Check() override;
    // The page is taken as a 16-bit number. False without a document, or when a finding was made.
    virtual bool Check(uint32_t page);

    // Appends a keyword: kind 1 marks a plan drawing, 2 a cross-section; other kinds mark nothing.
    void AddKeyword(const CString& keyword, uint32_t kind);

private:
    CStringArray m_keywords;
    CDWordArray m_kinds;
};
