// The edit of the drawing size: before, after and the size it is to take, height ("31") and
// width ("32"); all four compared (kept in "TABLE_PAPER").
#pragma once

#include <zamber/CZamberEditItemPair.h>

class CZamberEditItemPaper : public CZamberEditItemPair {
public:
    CZamberEditItemPaper();
    CZamberEditItemPaper(const CZamberEditItemPaper* src);
    CZamberEditItemPaper(const CZamberEditItemPaper& src);
    ~CZamberEditItemPaper() override;
    CZamberEditItemPaper& operator=(const CZamberEditItemPaper& src);

    CZamberObject* Copy() const override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    using CZamberEditItemPair::Load;
    // "10", "21", "22", "31" the height and "32" the width.
    bool Load(CString* items, int count) override;

    void SetAfterSize(uint32_t height, uint32_t width);
    void GetAfterSize(uint32_t& height, uint32_t& width) const;

private:
    uint32_t m_afterHeight = 0;
    uint32_t m_afterWidth = 0;
};
