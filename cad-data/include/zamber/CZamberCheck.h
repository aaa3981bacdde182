// The drafting-standard check of one drawing document. It owns its twenty check items, the check
// result, the layer-template documents the layer names are judged against, and the settings of a
// run. Check visits the elements of the attached document page by page, calls the items in a
// fixed order, lets each put its findings into the page's result tables, and answers whether
// every item passed; it never stops early. The host builds a check, fills the settings of the
// check and its items, attaches the document with SetDocument, calls Check and reads GetResult.
//
// Elements whose page lies outside 0 to 299 are not examined: the run writes one debug line with
// their count and answers false. The system type handed to the string item is the key "Sys" of
// section "Root" of "CheckData.ini" in the folder set with SetCheckDataFolder (by default the
// running program's folder); "View" when the file or the key is missing; at most 9 bytes.
#pragma once

#include <zamber/CZamberCheckItemFrame.h>
#include <zamber/CZamberCheckItemLayer.h>
#include <zamber/CZamberCheckItemLineChk.h>
#include <zamber/CZamberCheckItemLineType.h>
#include <zamber/CZamberCheckItemLineWidth.h>
#include <zamber/CZamberCheckItemMuki.h>
#include <zamber/CZamberCheckItemOrderLayer.h>
#include <zamber/CZamberCheckItemPaper.h>
#include <zamber/CZamberCheckItemRaster.h>
#include <zamber/CZamberCheckItemSXFLineType.h>
#include <zamber/CZamberCheckItemSXFVer.h>
#include <zamber/CZamberCheckItemString.h>
#include <zamber/CZamberCheckItemSxfBackColor.h>
#include <zamber/CZamberCheckItemSxfColor.h>
#include <zamber/CZamberCheckItemSxfLayerName.h>
#include <zamber/CZamberCheckItemSxfOutofPaper.h>
#include <zamber/CZamberCheckItemSxfOverLap.h>
#include <zamber/CZamberCheckItemSxfShortVector.h>
#include <zamber/CZamberCheckItemSxfTextLayout.h>
#include <zamber/CZamberCheckItemUseSheet.h>
#include <zamber/CZamberResult.h>
#include <zamber/CZamberTableDocument.h>

#include <mfc/collections.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CZamberCheck : public CZamberObject {
public:
    // Every subject letter on, all pages, page 0.
    CZamberCheck();
    ~CZamberCheck() override;
    CZamberCheck(const CZamberCheck&) = delete;
    CZamberCheck& operator=(const CZamberCheck&) = delete;

    // A check is not copied: none.
    CZamberObject* Copy() const override;
    void Free() override;
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;
    // The run.
    virtual bool Check();

    // The first layer of that name in the templates' layer tables (names matched as templates,
    // CZamberTableLayer::GetAttLayer), in template order; none when no template has it.
    const CZamberAttLayer* GetAttLayer(const CString& name) const;

    CZamberTableDocument* GetCheckLayerTmeplate() const { return m_templates.get(); }
    CZamberResult* GetResult() const { return m_result.get(); }
    // Index 0 to 3 for the leading layer-name letters "S", "D", "C", "M".
    bool GetSubject(int index) const;
    void SetSubject(int index, bool on);
    bool IsAllPage() const { return m_allPage; }
    void SetAllPage(bool all) { m_allPage = all; }
    uint32_t GetPage() const { return m_page; }
    void SetPage(uint32_t page) { m_page = page; }

    CZamberCheckItemPaper* GetCheckPaper() const { return m_paper.get(); }
    CZamberCheckItemFrame* GetCheckFrame() const { return m_frame.get(); }
    CZamberCheckItemLayer* GetCheckLayer() const { return m_layer.get(); }
    CZamberCheckItemLineType* GetCheckLineType() const { return m_lineType.get(); }
    CZamberCheckItemLineWidth* GetCheckLineWidth() const { return m_lineWidth.get(); }
    CZamberCheckItemString* GetCheckString() const { return m_string.get(); }
    CZamberCheckItemRaster* GetCheckRaster() const { return m_raster.get(); }
    CZamberCheckItemLineChk* GetCheckLineChk() const { return m_lineChk.get(); }
    CZamberCheckItemSxfLayerName* GetCheckSxfLayerName() const { return m_sxfLayerName.get(); }
    CZamberCheckItemSxfOutofPaper* GetCheckSxfOutofPaper() const { return m_sxfOutofPaper.get(); }
    CZamberCheckItemSxfOverLap* GetCheckSxfOverLap() const { return m_sxfOverLap.get(); }
    CZamberCheckItemSxfShortVector* GetCheckSxfShortVector() const { return m_sxfShortVector.get(); }
    CZamberCheckItemSxfBackColor* GetCheckSxfBackColor() const { return m_sxfBackColor.get(); }
    CZamberCheckItemSxfTextLayout* GetCheckSxfTextLayout() const { return m_sxfTextLayout.get(); }
    CZamberCheckItemSxfColor* GetCheckSxfColor() const { return m_sxfColor.get(); }
    CZamberCheckItemMuki* GetCheckMuki() const { return m_muki.get(); }
    CZamberCheckItemSXFVer* GetCheckSXFVer() const { return m_sxfVer.get(); }
    CZamberCheckItemSXFLineType* GetCheckSXFLineType() const { return m_sxfLineType.get(); }
    CZamberCheckItemOrderLayer* GetCheckOrderLayer() const { return m_orderLayer.get(); }
    CZamberCheckItemUseSheet* GetCheckUseSheet() const { return m_useSheet.get(); }

    CStringArray* GetZumenObjName() const { return m_zumenObjName.get(); }
    CStringArray* GetZumenObjType() const { return m_zumenObjType.get(); }
    bool GetLayerUnderBar() const { return m_layerUnderBar; }
    void SetLayerUnderBar(bool on) { m_layerUnderBar = on; }
    bool GetLayerHyphen() const { return m_layerHyphen; }
    void SetLayerHyphen(bool on) { m_layerHyphen = on; }
    bool GetZumenObjFlg() const { return m_zumenObjFlg; }
    void SetZumenObjFlg(bool on) { m_zumenObjFlg = on; }
    CStringArray* GetSinkiLayerName() const { return m_sinkiLayerName.get(); }

    // The folder of "CheckData.ini"; empty: the running program's folder.
    void SetCheckDataFolder(const CString& folder) { m_checkDataFolder = folder; }
    CString GetCheckDataFolder() const { return m_checkDataFolder; }

    // While a run is on: the elements of a page in table order (none for other pages or outside a
    // run), so that items need not walk the whole element table once per page.
    const std::vector<const CZamberElement*>* GetPageElements(uint32_t page) const;
    // A number of the run under way, different for every run; 0 outside a run. Items keep what
    // they learn about the settings for one run only.
    uint64_t GetRunNumber() const { return m_running ? m_runNumber : 0; }
    // Adds a finding to a result table as the table's Add does. During a run an equal finding
    // (same kind and message) already held is found through an index of the table's findings,
    // which every finding of the run's items reaches through this call.
    void AddFinding(CZamberTableResult* table, const CZamberResultItem& finding);

private:
    std::unique_ptr<CZamberTableDocument> m_templates;
    std::unique_ptr<CZamberResult> m_result;
    bool m_subject[4];
    bool m_allPage;
    uint32_t m_page;
    std::unique_ptr<CZamberCheckItemPaper> m_paper;
    std::unique_ptr<CZamberCheckItemFrame> m_frame;
    std::unique_ptr<CZamberCheckItemLayer> m_layer;
    std::unique_ptr<CZamberCheckItemLineType> m_lineType;
    std::unique_ptr<CZamberCheckItemLineWidth> m_lineWidth;
    std::unique_ptr<CZamberCheckItemString> m_string;
    std::unique_ptr<CZamberCheckItemRaster> m_raster;
    std::unique_ptr<CZamberCheckItemLineChk> m_lineChk;
    std::unique_ptr<CZamberCheckItemSxfLayerName> m_sxfLayerName;
    std::unique_ptr<CZamberCheckItemSxfOutofPaper> m_sxfOutofPaper;
    std::unique_ptr<CZamberCheckItemSxfOverLap> m_sxfOverLap;
    std::unique_ptr<CZamberCheckItemSxfShortVector> m_sxfShortVector;
    std::unique_ptr<CZamberCheckItemSxfBackColor> m_sxfBackColor;
    std::unique_ptr<CZamberCheckItemSxfTextLayout> m_sxfTextLayout;
    std::unique_ptr<CZamberCheckItemSxfColor> m_sxfColor;
    std::unique_ptr<CZamberCheckItemMuki> m_muki;
    std::unique_ptr<CZamberCheckItemSXFVer> m_sxfVer;
    std::unique_ptr<CZamberCheckItemSXFLineType> m_sxfLineType;
    std::unique_ptr<CZamberCheckItemOrderLayer> m_orderLayer;
    std::unique_ptr<CZamberCheckItemUseSheet> m_useSheet;
    std::unique_ptr<CStringArray> m_zumenObjName;
    std::unique_ptr<CStringArray> m_zumenObjType;
    bool m_layerUnderBar;
    bool m_layerHyphen;
    bool m_zumenObjFlg;
    std::unique_ptr<CStringArray> m_sinkiLayerName;
    CString m_checkDataFolder;

    bool m_running = false;
    uint64_t m_runNumber = 0;
    std::unordered_map<const CZamberTableResult*, std::unordered_map<std::string, CZamberObject*>> m_findings;
    std::vector<std::vector<const CZamberElement*>> m_pages;

    CString ReadSysType() const;
};
