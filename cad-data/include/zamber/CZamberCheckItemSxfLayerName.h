// SXF layer names: the name of every element's layer must follow the SXF naming rule of the rule
// data (CSxfCheck::CheckLayerName), with the owner's subject letters and drawing-object names;
// otherwise one layer-name finding (2128). Ordering-layer names pass while that switch is on.
#pragma once

#include <zamber/CSxfCheck.h>
#include <zamber/CZamberCheckItem.h>
#include <zamber/CZamberDocument.h>

#include <memory>

class CZamberCheckItemSxfLayerName : public CZamberCheckItem {
public:
    CZamberCheckItemSxfLayerName();
    ~CZamberCheckItemSxfLayerName() override;

    CZamberObject* Copy() const override;
    // Every element of the owner's document; true at once with the check flag or the item's own
    // switch of the rule data off.
    bool Check() override;
    // The rule for one element; true with the check flag or the item's own switch off.
    bool Check(const CZamberElement* element);

    CSxfCheck& GetSxfCheck() { return m_sxf; }
    void SetCheckOrderLayer(bool on) { m_orderLayer = on; }
    void SetCheckUserLayerFlg(bool on) { m_userLayer = on; }
    // Double-byte code ranges (8140-81FF) the user field must not hold; not owned.
    void SetCheckStringNoUseArray(const CStringArray* ranges) { m_noUseRanges = ranges; }
    CZamberDocument* GetDocument() const { return m_document.get(); }

private:
    bool m_orderLayer = false;
    bool m_userLayer = false;
    const CStringArray* m_noUseRanges = nullptr;
    std::unique_ptr<CZamberDocument> m_document;
    CSxfCheck m_sxf;

    bool Enabled() const { return m_check && m_sxf.m_CheckFlag.m_LayerName; }
};
