#include <zamber/CZamberCheck.h>

#include <zamber/CZamberResultItemFrame.h>

#include "CheckHelpers.h"

#include <win32/debug.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/profile.h>

#include <string>

namespace {

template <class T>
std::unique_ptr<T> itemOf(CZamberCheck* owner) {
    auto item = std::make_unique<T>();
    item->Set(owner);
    return item;
}

}  // namespace

CZamberCheck::CZamberCheck()
    : m_templates(std::make_unique<CZamberTableDocument>()),
      m_result(std::make_unique<CZamberResult>()),
      m_subject{true, true, true, true},
      m_allPage(true),
      m_page(0),
      m_paper(itemOf<CZamberCheckItemPaper>(this)),
      m_frame(itemOf<CZamberCheckItemFrame>(this)),
      m_layer(itemOf<CZamberCheckItemLayer>(this)),
      m_lineType(itemOf<CZamberCheckItemLineType>(this)),
      m_lineWidth(itemOf<CZamberCheckItemLineWidth>(this)),
      m_string(itemOf<CZamberCheckItemString>(this)),
      m_raster(itemOf<CZamberCheckItemRaster>(this)),
      m_lineChk(itemOf<CZamberCheckItemLineChk>(this)),
      m_sxfLayerName(itemOf<CZamberCheckItemSxfLayerName>(this)),
      m_sxfOutofPaper(itemOf<CZamberCheckItemSxfOutofPaper>(this)),
      m_sxfOverLap(itemOf<CZamberCheckItemSxfOverLap>(this)),
      m_sxfShortVector(itemOf<CZamberCheckItemSxfShortVector>(this)),
      m_sxfBackColor(itemOf<CZamberCheckItemSxfBackColor>(this)),
      m_sxfTextLayout(itemOf<CZamberCheckItemSxfTextLayout>(this)),
      m_sxfColor(itemOf<CZamberCheckItemSxfColor>(this)),
      m_muki(itemOf<CZamberCheckItemMuki>(this)),
      m_sxfVer(itemOf<CZamberCheckItemSXFVer>(this)),
      m_sxfLineType(itemOf<CZamberCheckItemSXFLineType>(this)),
      m_orderLayer(itemOf<CZamberCheckItemOrderLayer>(this)),
      m_useSheet(itemOf<CZamberCheckItemUseSheet>(this)),
      m_zumenObjName(std::make_unique<CStringArray>()),
      m_zumenObjType(std::make_unique<CStringArray>()),
      m_layerUnderBar(false),
      m_layerHyphen(true),
      m_zumenObjFlg(false),
      m_sinkiLayerName(std::make_unique<CStringArray>()) {}

CZamberCheck::~CZamberCheck() = default;

CZamberObject* CZamberCheck::Copy() const { return nullptr; }

void CZamberCheck::Free() {}

bool CZamberCheck::Load(CStdioFile*) { return true; }

bool CZamberCheck::Save(CStdioFile*) const { return true; }

bool CZamberCheck::GetSubject(int index) const { return index >= 0 && index < 4 && m_subject[index]; }

void CZamberCheck::SetSubject(int index, bool on) {
    if (index >= 0 && index < 4) m_subject[index] = on;
}

const CZamberAttLayer* CZamberCheck::GetAttLayer(const CString& name) const {
    for (POSITION pos = m_templates->GetHeadPosition(); pos;) {
        auto* document = dynamic_cast<const CZamberDocument*>(m_templates->GetNext(pos));
        if (!document) continue;
        auto* layers = dynamic_cast<const CZamberTableLayer*>(document->GetTable(ZAMBER_TABLE_LAYER));
        if (const CZamberAttLayer* layer = layers ? layers->GetAttLayer(name) : nullptr) return layer;
    }
    return nullptr;
}

const std::vector<const CZamberElement*>* CZamberCheck::GetPageElements(uint32_t page) const {
    return m_running && page < m_pages.size() ? &m_pages[page] : nullptr;
}

CString CZamberCheck::ReadSysType() const {
    std::string folder = m_checkDataFolder.str();
    if (folder.empty()) {
        char program[4096];
        DWORD n = GetModuleFileName(nullptr, program, sizeof program);
        if (n > 0 && n < sizeof program) folder = rz::parentPath(program);
    }
    std::string ini = rz::join(folder, "CheckData.ini");
    char value[10] = {};
    GetPrivateProfileString("Root", "Sys", "View", value, sizeof value, ini.c_str());
    return CString(value);
}

namespace {

std::string findingKey(const CZamberResultItem& finding) {
    return std::to_string(finding.GetKind()) + '\n' + finding.GetMessage().str();
}

}  // namespace

void CZamberCheck::AddFinding(CZamberTableResult* table, const CZamberResultItem& finding) {
    if (!table) return;
    if (!m_running) {
        table->Add(&finding, m_pDocument);
        return;
    }
    auto indexed = m_findings.find(table);
    if (indexed == m_findings.end()) {
        // The findings the table held before the run; the first of equal ones is the one found.
        indexed = m_findings.emplace(table, std::unordered_map<std::string, CZamberObject*>()).first;
        for (POSITION pos = table->GetHeadPosition(); pos;) {
            CZamberObject* held = table->GetNext(pos);
            if (auto* item = dynamic_cast<const CZamberResultItem*>(held)) indexed->second.emplace(findingKey(*item), held);
        }
    }
    std::string key = findingKey(finding);
    auto held = indexed->second.find(key);
    if (held != indexed->second.end()) {
        table->Merge(held->second, &finding, m_pDocument);
    } else if (CZamberObject* added = table->AddNew(&finding, m_pDocument)) {
        indexed->second.emplace(std::move(key), added);
    }
}

namespace {

// Marks the run under way while the check runs, whatever way it ends; the run's indexes go with it.
class RunScope {
public:
    RunScope(bool& running, std::vector<std::vector<const CZamberElement*>>& pages,
             std::unordered_map<const CZamberTableResult*, std::unordered_map<std::string, CZamberObject*>>& findings)
        : running_(running), pages_(pages), findings_(findings) {
        running_ = true;
        findings_.clear();
    }
    ~RunScope() {
        running_ = false;
        pages_.clear();
        findings_.clear();
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    bool& running_;
    std::vector<std::vector<const CZamberElement*>>& pages_;
    std::unordered_map<const CZamberTableResult*, std::unordered_map<std::string, CZamberObject*>>& findings_;
};

}  // namespace

bool CZamberCheck::Check() {
    CZamberDocument* document = m_pDocument;
    if (!document) return false;
    ++m_runNumber;
    m_pages.assign(CZamberResult::PAGE_COUNT, {});
    RunScope scope(m_running, m_pages, m_findings);

    bool answer = true;
    size_t outside = 0;
    const CZamberTable* elements = document->GetTable(ZAMBER_TABLE_ELEMENT);
    for (POSITION pos = elements->GetHeadPosition(); pos;) {
        auto* e = static_cast<const CZamberElement*>(elements->GetNext(pos));
        int32_t page = e->GetPage();
        if (page < 0 || page >= static_cast<int32_t>(CZamberResult::PAGE_COUNT)) {
            ++outside;
            continue;
        }
        m_pages[page].push_back(e);
    }
    if (outside) {
        // Such elements could not be examined: the run cannot answer that the drawing passed.
        OutputDebugString(("Zamber: " + std::to_string(outside) + " elements lie on no page from 0 to 299 and were not checked")
                              .c_str());
        answer = false;
    }

    m_string->SetSysType(ReadSysType());
    answer &= m_paper->Check();
    answer &= m_muki->Check();

    uint32_t first = m_allPage ? 0 : m_page;
    uint32_t last = m_allPage ? CZamberResult::PAGE_COUNT - 1 : m_page;
    for (uint32_t page = first; page <= last && page < CZamberResult::PAGE_COUNT; ++page) {
        const std::vector<const CZamberElement*>& onPage = m_pages[page];
        if (onPage.empty()) continue;
        bool frameSeen = false;
        if (document->GetFrame()->GetDrawSw()) {
            answer &= m_frame->Check(page);
            frameSeen = true;
        }
        for (const CZamberElement* e : onPage) {
            if (m_frame->IsFrame(e, true)) {
                answer &= m_frame->Check(e);
                frameSeen = true;
            }
            answer &= m_layer->Check(e);
            answer &= m_orderLayer->Check(e);
            answer &= m_sxfLayerName->Check(e);
            if (e->GetJyogaiType() == 1) continue;
            answer &= m_sxfOutofPaper->Check(e);
            answer &= m_sxfOverLap->Check(e);
            answer &= m_sxfShortVector->Check(e);
            answer &= m_lineType->Check(e);
            answer &= m_sxfLineType->Check(e);
            if (!m_frame->IsFrame(e, false)) answer &= m_lineWidth->Check(e);
            answer &= m_string->Check(e);
            if (m_raster->IsCheckRaster()) answer &= m_raster->Check(e);
            if (m_lineChk->IsCheck()) answer &= m_lineChk->Check(e);
            answer &= m_sxfBackColor->Check(e);
            answer &= m_sxfTextLayout->Check(e);
            answer &= m_sxfColor->Check(e);
        }
        if (m_frame->IsCheck() && !frameSeen) {
            CZamberTableResult* frames = m_result->GetResultFrame(page);
            CZamberResultItemFrame missing;
            missing.Set(nullptr);
            AddFinding(frames, missing);
            double margin = m_frame->GetMargin();
            if (m_frame->IsYohakuCheck() && margin > 0) {
                missing.SetMarginLeft(nullptr, margin);
                AddFinding(frames, missing);
                missing.SetMarginTop(nullptr, margin);
                AddFinding(frames, missing);
                missing.SetMarginRight(nullptr, margin);
                AddFinding(frames, missing);
                missing.SetMarginBottom(nullptr, margin);
                AddFinding(frames, missing);
            }
        }
        answer &= m_lineWidth->CheckCount(page);
        answer &= m_sxfVer->Check(page);
        answer &= m_useSheet->Check(page);
    }
    return answer;
}
