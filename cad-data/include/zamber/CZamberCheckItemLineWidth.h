// The line-width rules: every drawn element must use a standard width (width check, 2109), a page
// must not use more than three widths (count check, 2120) and the widths of a page must stand in a
// permitted ratio (rate check, 2122, 2123). The count check moves each counted element's width
// attribute to its standard width.
#pragma once

#include <zamber/CZamberCheckItem.h>
#include <zamber/CZamberLwRate.h>
#include <zamber/CZamberTableLineWidth.h>

#include <memory>
#include <vector>

class CZamberTableResult;

class CZamberCheckItemLineWidth : public CZamberCheckItem {
public:
    CZamberCheckItemLineWidth();
    ~CZamberCheckItemLineWidth() override;

    CZamberObject* Copy() const override;
    // The width check of every element of the owner's document.
    bool Check() override;
    // The width check of one element; true with the width check off.
    bool Check(const CZamberElement* element);
    // The count and rate checks of one page; true only when the page made no count finding.
    bool CheckCount(uint32_t page);
    // The rate check of the used widths of one count finding; always false (it records findings).
    bool CheckRate(uint32_t page, const CZamberTableResult* used);

    bool IsCheckWidth() const { return m_width; }
    bool IsCheckCount() const { return m_count; }
    bool IsCheckRate() const { return m_rate; }
    bool IsCheckLineChk() const { return m_lineChk; }
    // Each also turns the check flag on when it turns its own check on.
    void SetCheckWidth(bool on);
    void SetCheckCount(bool on);
    void SetCheckRate(bool on);
    void SetCheckLineChk(bool on);
    bool IsKobetuCheckLineChk() const { return m_kobetu; }
    void SetKobetuCheckLineChk(bool on) { m_kobetu = on; }

    CZamberTableLineWidth* GetTable() const { return m_widths.get(); }
    std::vector<CZamberLwRate2>& GetRate2Array() { return m_rate2; }
    std::vector<CZamberLwRate3>& GetRate3Array() { return m_rate3; }

private:
    bool m_width = false;
    bool m_count = false;
    bool m_rate = false;
    bool m_lineChk = false;
    bool m_kobetu = true;
    std::unique_ptr<CZamberTableLineWidth> m_widths;
    std::vector<CZamberLwRate2> m_rate2;
    std::vector<CZamberLwRate3> m_rate3;

    // Counts one element into the page's count table.
    void Count(const CZamberElement* element, CZamberTableResult* counts);
};
