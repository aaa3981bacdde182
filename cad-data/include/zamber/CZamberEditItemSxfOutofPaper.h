// The edit of elements outside the paper. Any two compare equal, so a table keeps one (kept in "TABLE_SXFOUTOFPAPER").
// The element-resolve switch is held and copied in memory only: the record has no line for it.
#pragma once

#include <zamber/CZamberEditItem.h>

class CZamberEditItemSxfOutofPaper : public CZamberEditItem {
public:
    CZamberEditItemSxfOutofPaper();
    CZamberEditItemSxfOutofPaper(const CZamberEditItemSxfOutofPaper* src);
    CZamberEditItemSxfOutofPaper(const CZamberEditItemSxfOutofPaper& src);
    ~CZamberEditItemSxfOutofPaper() override;
    CZamberEditItemSxfOutofPaper& operator=(const CZamberEditItemSxfOutofPaper& src);

    CZamberObject* Copy() const override;
    // Clears nothing.
    void Free() override;
    bool Save(CStdioFile* file) const override;
    using CZamberEditItem::Load;
    // Takes every line and stores nothing.
    bool Load(CString* items, int count) override;

    bool GetElemResolveSw() const { return m_elemResolveSw; }
    void SetElemResolveSw(bool on) { m_elemResolveSw = on; }

private:
    bool m_elemResolveSw = false;
};
