// The findings of a drafting-standard check of one drawing: a paper table, an orientation table
// and, for 25 kinds of finding, one table per page 0 to 299, all made with the result. It is read
// and written as the drawing's result file (".rlt"): the "INFORMATION" header, the paper and
// orientation sections, then page by page the sections of every table that holds findings, the
// grouped kinds (depend layer, line-width count and rate) one section per group.
//
// Load adds to what the tables hold. It answers false when the header holds another section than
// "INFORMATION" (nothing more is read), and when a section has a line its reader refuses, names no
// known kind or a page outside 0 to 299 (that section is passed over; the rest is read). Element
// ids resolve against the result's document; without one only the messages are kept.
// A result is not copied (Copy answers none).
#pragma once

#include <zamber/CZamberTableResult.h>

#include <memory>

class CZamberResult : public CZamberObject {
public:
    CZamberResult();
    ~CZamberResult() override;
    CZamberResult(const CZamberResult&) = delete;
    CZamberResult& operator=(const CZamberResult&) = delete;

    CZamberObject* Copy() const override;
    void Free() override;
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;
    // One simple section: nothing for an empty table, else "000" and the name, each finding
    // between "10" and the page and "99", and "999" and the name.
    bool Save(CStdioFile* file, const CString& name, const CZamberTableResult* table, uint32_t page) const;

    CZamberTableResult* GetResultPaper() const;
    CZamberTableResult* GetResultMuki() const;
    // The page's table of the kind; none for a page outside 0 to 299.
    CZamberTableResult* GetResultFrame(uint32_t page) const;
    CZamberTableResult* GetResultLayer(uint32_t page) const;
    CZamberTableResult* GetResultDependLayer(uint32_t page) const;
    CZamberTableResult* GetResultLineType(uint32_t page) const;
    CZamberTableResult* GetResultLineWidth(uint32_t page) const;
    CZamberTableResult* GetResultLineWidthCount(uint32_t page) const;
    CZamberTableResult* GetResultLineWidthRate(uint32_t page) const;
    CZamberTableResult* GetResultStringSize(uint32_t page) const;
    CZamberTableResult* GetResultStringCode(uint32_t page) const;
    CZamberTableResult* GetResultStringSyllabary(uint32_t page) const;
    CZamberTableResult* GetResultFont(uint32_t page) const;
    CZamberTableResult* GetResultStringAsc(uint32_t page) const;
    CZamberTableResult* GetResultRaster(uint32_t page) const;
    CZamberTableResult* GetResultLineChk(uint32_t page) const;
    CZamberTableResult* GetResultSxfLayerName(uint32_t page) const;
    CZamberTableResult* GetResultSxfOutofPaper(uint32_t page) const;
    CZamberTableResult* GetResultSxfOverlap(uint32_t page) const;
    CZamberTableResult* GetResultSxfShortVector(uint32_t page) const;
    CZamberTableResult* GetResultSxfBackColor(uint32_t page) const;
    CZamberTableResult* GetResultSxfTextLayout(uint32_t page) const;
    CZamberTableResult* GetResultSxfColor(uint32_t page) const;
    CZamberTableResult* GetResultSXFVer(uint32_t page) const;
    CZamberTableResult* GetResultSXFLineType(uint32_t page) const;
    CZamberTableResult* GetResultOrderLayer(uint32_t page) const;
    CZamberTableResult* GetResultUseSheet(uint32_t page) const;

    static const uint32_t PAGE_COUNT = 300;

private:
    std::unique_ptr<CZamberTableResult> m_paper;
    std::unique_ptr<CZamberTableResult> m_muki;
    std::unique_ptr<CZamberTableResult[]> m_pages[25];

    CZamberTableResult* PageTable(int kindIndex, uint32_t page) const;
    bool SaveGroups(CStdioFile* file, const CString& name, const CZamberTableResult* table, uint32_t page) const;
};
