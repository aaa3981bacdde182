// The action that hands the red-pen markup program lines of text per page ("ActRedResult.act",
// section "TABLE_RESULT"): one list per page 0 to 299; pages with empty lists are not written.
#pragma once

#include <zamber/CZamberAction.h>

class CZamberActionRedResult : public CZamberAction {
public:
    // Makes the action's folder and 300 empty page lists.
    CZamberActionRedResult();
    CZamberActionRedResult(const CZamberActionRedResult* src);
    CZamberActionRedResult(const CZamberActionRedResult& src);
    ~CZamberActionRedResult() override;
    CZamberActionRedResult& operator=(const CZamberActionRedResult& src);

    CZamberObject* Copy() const override;
    // Also empties every page list.
    void Free() override;
    // Lines of a page outside 0 to 299, and lines before any page, are passed over.
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;

    // The page's list; none for a page outside 0 to 299.
    CStringArray* GetStringArray(uint32_t page);

    static const uint32_t PAGE_COUNT = 300;

protected:
    void SetFilename(uint32_t code) override;

private:
    CStringArray m_pages[PAGE_COUNT];
};
