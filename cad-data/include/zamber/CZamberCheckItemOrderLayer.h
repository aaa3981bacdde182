// Elements drawn on the orderer's own layers ("C-ORD", or 8 to 256 bytes beginning "C-ORD--"):
// each is one ordering-layer finding (2144) while the report switch is on. The name test serves
// the layer and SXF layer-name items too.
#pragma once

#include <zamber/CZamberCheckItem.h>
#include <zamber/CZamberDocument.h>

#include <memory>

class CZamberCheckItemOrderLayer : public CZamberCheckItem {
public:
    CZamberCheckItemOrderLayer();
    ~CZamberCheckItemOrderLayer() override;

    CZamberObject* Copy() const override;
    // Every element of the owner's document.
    bool Check() override;
    // False (a finding) for an element on an ordering layer; true with the check flag or the
    // report switch off.
    bool Check(const CZamberElement* element);
    // The ordering-layer name test; needs no settings.
    bool Check(const CString& layerName) const;

    bool IsDispOrderLayer() const { return m_report; }
    void SetDispOrderLayer(bool on) { m_report = on; }
    CZamberDocument* GetDocument() const { return m_document.get(); }

private:
    bool m_report = true;
    std::unique_ptr<CZamberDocument> m_document;
};
