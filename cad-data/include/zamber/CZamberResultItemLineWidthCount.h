// More line widths than the standard allows (2120). Set moves the element's width to the nearest
// standard width within tolerance and keeps one line-width-use finding per standard width.
#pragma once

#include <zamber/CZamberResultItem.h>
#include <zamber/CZamberTableResult.h>

#include <memory>

class CZamberResultItemLineWidthCount : public CZamberResultItem {
public:
    CZamberResultItemLineWidthCount();
    CZamberResultItemLineWidthCount(const CZamberResultItemLineWidthCount* src);
    CZamberResultItemLineWidthCount(const CZamberResultItemLineWidthCount& src);
    ~CZamberResultItemLineWidthCount() override;
    CZamberResultItemLineWidthCount& operator=(const CZamberResultItemLineWidthCount& src);

    CZamberObject* Copy() const override;
    using CZamberResultItem::Set;
    // False (nothing changed) when no width of the table lies within tolerance of the element's:
    // the limit LineWidth plus the standard width times LW.
    bool Set(CZamberElement* element, const CZamberTable* widths);
    CZamberTableResult* GetTable() const { return m_pTable.get(); }

private:
    std::unique_ptr<CZamberTableResult> m_pTable;
};
