// Line widths out of ratio (2122 for two widths not 1:2 or 1:4, 2123 for three not 1:2:4), with
// one line-width-use finding per width.
#pragma once

#include <zamber/CZamberResultItem.h>
#include <zamber/CZamberTableResult.h>

#include <memory>

class CZamberResultItemLineWidthRate : public CZamberResultItem {
public:
    CZamberResultItemLineWidthRate();
    CZamberResultItemLineWidthRate(const CZamberResultItemLineWidthRate* src);
    CZamberResultItemLineWidthRate(const CZamberResultItemLineWidthRate& src);
    ~CZamberResultItemLineWidthRate() override;
    CZamberResultItemLineWidthRate& operator=(const CZamberResultItemLineWidthRate& src);

    CZamberObject* Copy() const override;
    void SetRate2(CZamberElement* element);
    void SetRate3(CZamberElement* element);
    CZamberTableResult* GetTable() const { return m_pTable.get(); }

private:
    std::unique_ptr<CZamberTableResult> m_pTable;
};
