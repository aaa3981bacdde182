#include <zamber/CZamberResult.h>

#include <zamber/CZamberResultItemDependLayer.h>
#include <zamber/CZamberResultItemLineWidthCount.h>
#include <zamber/CZamberResultItemLineWidthRate.h>

#include "ZamberText.h"

#include <mfc/file.h>

namespace {

// The page arrays, in the order of the accessors.
enum PageKind {
    FRAME, LAYER, DEPENDLAYER, LINETYPE, LINEWIDTH, LINEWIDTHCOUNT, LINEWIDTHRATE, STRINGSIZE, STRINGCODE,
    STRINGSYLLABARY, FONT, STRINGASC, RASTER, LINECHK, SXFLAYERNAME, SXFOUTOFPAPER, SXFOVERLAP, SXFSHORTVECTOR,
    SXFBACKCOLOR, SXFTEXTLAYOUT, SXFCOLOR, SXFVER, SXFLINETYPE, ORDERLAYER, USESHEET, PAGE_KINDS
};

struct Section {
    const char* name;
    uint32_t tableKind;
    int pageKind;  // -1: the paper or the orientation table
};

// In the order the sections of a page are written: the simple ones, then the grouped ones.
const Section kPageSections[] = {
    {"RESULT_FRAME", 0x2104200, FRAME},
    {"RESULT_LAYER", 0x2100001, LAYER},
    {"RESULT_LINETYPE", 0x2100003, LINETYPE},
    {"RESULT_LINEWIDTH", 0x2100004, LINEWIDTH},
    {"RESULT_STRINGSIZE", 0x2100006, STRINGSIZE},
    {"RESULT_STRINGCODE", 0x210A100, STRINGCODE},
    {"RESULT_STRINGSYLLABARY", 0x210A300, STRINGSYLLABARY},
    {"RESULT_FONT", 0x2100005, FONT},
    {"RESULT_STRINGASC", 0x210A200, STRINGASC},
    {"RESULT_RASTER", 0x2101500, RASTER},
    {"RESULT_LINECHK", 0x210000B, LINECHK},
    {"RESULT_SXFLAYERNAME", 0x210000C, SXFLAYERNAME},
    {"RESULT_SXFOUTOFPAPER", 0x210000D, SXFOUTOFPAPER},
    {"RESULT_SXFOVERLAP", 0x210000E, SXFOVERLAP},
    {"RESULT_SXFSHORTVECTOR", 0x210000F, SXFSHORTVECTOR},
    {"RESULT_SXFBACKCOLOR", 0x2100010, SXFBACKCOLOR},
    {"RESULT_SXFTEXTLAYOUT", 0x2100011, SXFTEXTLAYOUT},
    {"RESULT_SXFCOLOR", 0x2100012, SXFCOLOR},
    {"RESULT_SXFVER", 0x2100014, SXFVER},
    {"RESULT_SXFLINETYPE", 0x2100015, SXFLINETYPE},
    {"RESULT_ORDERLAYER", 0x2100016, ORDERLAYER},
    {"RESULT_USESHEET", 0x2100017, USESHEET},
    {"RESULT_DEPENDLAYER", 0x2100007, DEPENDLAYER},
    {"RESULT_LINEWIDTHCOUNT", 0x2100008, LINEWIDTHCOUNT},
    {"RESULT_LINEWIDTHRATE", 0x2100009, LINEWIDTHRATE},
};
const size_t kSimpleSections = 22;
const uint32_t kNoPage = 4294967295u;

const Section* sectionNamed(const CString& name) {
    for (const Section& s : kPageSections)
        if (name == s.name) return &s;
    return nullptr;
}

// Reads to the section's "999" (or the end of the file).
void skipSection(const CZamberObject& reader, CStdioFile* file, CString* items) {
    while (reader.LoadItem(file, items, 2) > 0)
        if (zamber::toInt32(items[0]) == 999) return;
}

}  // namespace

CZamberResult::CZamberResult()
    : m_paper(std::make_unique<CZamberTableResult>()), m_muki(std::make_unique<CZamberTableResult>()) {
    m_paper->SetKind(0x2104100);
    m_muki->SetKind(0x2100013);
    for (const Section& s : kPageSections) {
        m_pages[s.pageKind].reset(new CZamberTableResult[PAGE_COUNT]);
        for (uint32_t page = 0; page < PAGE_COUNT; ++page) m_pages[s.pageKind][page].SetKind(s.tableKind);
    }
}

CZamberResult::~CZamberResult() = default;

CZamberObject* CZamberResult::Copy() const { return nullptr; }

void CZamberResult::Free() {}

CZamberTableResult* CZamberResult::PageTable(int kindIndex, uint32_t page) const {
    return page < PAGE_COUNT ? &m_pages[kindIndex][page] : nullptr;
}

CZamberTableResult* CZamberResult::GetResultPaper() const { return m_paper.get(); }
CZamberTableResult* CZamberResult::GetResultMuki() const { return m_muki.get(); }
CZamberTableResult* CZamberResult::GetResultFrame(uint32_t p) const { return PageTable(FRAME, p); }
CZamberTableResult* CZamberResult::GetResultLayer(uint32_t p) const { return PageTable(LAYER, p); }
CZamberTableResult* CZamberResult::GetResultDependLayer(uint32_t p) const { return PageTable(DEPENDLAYER, p); }
CZamberTableResult* CZamberResult::GetResultLineType(uint32_t p) const { return PageTable(LINETYPE, p); }
CZamberTableResult* CZamberResult::GetResultLineWidth(uint32_t p) const { return PageTable(LINEWIDTH, p); }
CZamberTableResult* CZamberResult::GetResultLineWidthCount(uint32_t p) const { return PageTable(LINEWIDTHCOUNT, p); }
CZamberTableResult* CZamberResult::GetResultLineWidthRate(uint32_t p) const { return PageTable(LINEWIDTHRATE, p); }
CZamberTableResult* CZamberResult::GetResultStringSize(uint32_t p) const { return PageTable(STRINGSIZE, p); }
CZamberTableResult* CZamberResult::GetResultStringCode(uint32_t p) const { return PageTable(STRINGCODE, p); }
CZamberTableResult* CZamberResult::GetResultStringSyllabary(uint32_t p) const { return PageTable(STRINGSYLLABARY, p); }
CZamberTableResult* CZamberResult::GetResultFont(uint32_t p) const { return PageTable(FONT, p); }
CZamberTableResult* CZamberResult::GetResultStringAsc(uint32_t p) const { return PageTable(STRINGASC, p); }
CZamberTableResult* CZamberResult::GetResultRaster(uint32_t p) const { return PageTable(RASTER, p); }
CZamberTableResult* CZamberResult::GetResultLineChk(uint32_t p) const { return PageTable(LINECHK, p); }
CZamberTableResult* CZamberResult::GetResultSxfLayerName(uint32_t p) const { return PageTable(SXFLAYERNAME, p); }
CZamberTableResult* CZamberResult::GetResultSxfOutofPaper(uint32_t p) const { return PageTable(SXFOUTOFPAPER, p); }
CZamberTableResult* CZamberResult::GetResultSxfOverlap(uint32_t p) const { return PageTable(SXFOVERLAP, p); }
CZamberTableResult* CZamberResult::GetResultSxfShortVector(uint32_t p) const { return PageTable(SXFSHORTVECTOR, p); }
CZamberTableResult* CZamberResult::GetResultSxfBackColor(uint32_t p) const { return PageTable(SXFBACKCOLOR, p); }
CZamberTableResult* CZamberResult::GetResultSxfTextLayout(uint32_t p) const { return PageTable(SXFTEXTLAYOUT, p); }
CZamberTableResult* CZamberResult::GetResultSxfColor(uint32_t p) const { return PageTable(SXFCOLOR, p); }
CZamberTableResult* CZamberResult::GetResultSXFVer(uint32_t p) const { return PageTable(SXFVER, p); }
CZamberTableResult* CZamberResult::GetResultSXFLineType(uint32_t p) const { return PageTable(SXFLINETYPE, p); }
CZamberTableResult* CZamberResult::GetResultOrderLayer(uint32_t p) const { return PageTable(ORDERLAYER, p); }
CZamberTableResult* CZamberResult::GetResultUseSheet(uint32_t p) const { return PageTable(USESHEET, p); }

bool CZamberResult::Save(CStdioFile* file, const CString& name, const CZamberTableResult* table, uint32_t page) const {
    if (!table || table->IsEmpty()) return true;
    bool ok = SaveItem(file, "000", name, "");
    for (POSITION pos = table->GetHeadPosition(); pos;) {
        ok &= SaveItem(file, "10", page, "page(DWORD)");
        ok &= table->GetNext(pos)->Save(file);
        ok &= SaveItem(file, "99", CString(), "");
    }
    ok &= SaveItem(file, "999", name, "");
    return ok;
}

// One section per group that holds sub-findings; each sub-finding carries the group's key.
bool CZamberResult::SaveGroups(CStdioFile* file, const CString& name, const CZamberTableResult* table,
                               uint32_t page) const {
    bool ok = true;
    for (POSITION pos = table->GetHeadPosition(); pos;) {
        const CZamberObject* entry = table->GetNext(pos);
        const CZamberTableResult* subs = nullptr;
        if (auto* g = dynamic_cast<const CZamberResultItemDependLayer*>(entry)) subs = g->GetTable();
        if (auto* g = dynamic_cast<const CZamberResultItemLineWidthCount*>(entry)) subs = g->GetTable();
        if (auto* g = dynamic_cast<const CZamberResultItemLineWidthRate*>(entry)) subs = g->GetTable();
        if (!subs || subs->IsEmpty()) continue;
        CString key = static_cast<const CZamberResultItem*>(entry)->GetMessage();
        ok &= SaveItem(file, "000", name, "");
        for (POSITION p = subs->GetHeadPosition(); p;) {
            ok &= SaveItem(file, "10", page, "page(DWORD)");
            ok &= SaveItem(file, "11", key, "layer(string)");
            ok &= subs->GetNext(p)->Save(file);
            ok &= SaveItem(file, "99", CString(), "");
        }
        ok &= SaveItem(file, "999", name, "");
    }
    return ok;
}

bool CZamberResult::Save(CStdioFile* file) const {
    bool ok = SaveItem(file, "000", CString("INFORMATION"), "");
    ok &= SaveItem(file, "10", CString("Zamber_RESULT"), "document type");
    ok &= SaveItem(file, "11", CString("2.00"), "zamber version");
    ok &= SaveItem(file, "99", CString(), "");
    ok &= SaveItem(file, "999", CString("INFORMATION"), "");
    ok &= Save(file, "RESULT_PAPER", m_paper.get(), kNoPage);
    ok &= Save(file, "RESULT_MUKI", m_muki.get(), kNoPage);
    for (uint32_t page = 0; page < PAGE_COUNT; ++page) {
        for (size_t i = 0; i < kSimpleSections; ++i)
            ok &= Save(file, kPageSections[i].name, PageTable(kPageSections[i].pageKind, page), page);
        for (size_t i = kSimpleSections; i < sizeof kPageSections / sizeof kPageSections[0]; ++i)
            ok &= SaveGroups(file, kPageSections[i].name, PageTable(kPageSections[i].pageKind, page), page);
    }
    return ok;
}

bool CZamberResult::Load(CStdioFile* file) {
    if (!file || !file->m_pStream) return false;
    CString items[2];
    while (LoadItem(file, items, 2) > 0) {
        int32_t code = zamber::toInt32(items[0]);
        if (code == 999) break;
        if (code == 0 && items[1] != "INFORMATION") return false;
    }
    bool ok = true;
    while (LoadItem(file, items, 2) > 0) {
        if (zamber::toInt32(items[0]) != 0) continue;
        CString name = items[1];
        const Section* section = sectionNamed(name);
        bool paper = name == "RESULT_PAPER";
        bool muki = name == "RESULT_MUKI";
        if (!section && !paper && !muki) {
            skipSection(*this, file, items);
            ok = false;
            continue;
        }
        // The first finding's page line.
        if (LoadItem(file, items, 2) == 0) break;
        if (zamber::toInt32(items[0]) == 999) continue;  // a section without findings
        CZamberTableResult* target = paper ? m_paper.get() : muki ? m_muki.get() : nullptr;
        if (section) {
            int64_t page = zamber::toInt32(items[1]);
            if (page >= 0 && page < PAGE_COUNT) target = PageTable(section->pageKind, static_cast<uint32_t>(page));
        }
        if (!target) {
            skipSection(*this, file, items);
            ok = false;
            continue;
        }
        target->SetDocument(m_pDocument);
        ok &= target->Load(file);
    }
    return ok;
}
