// A reference of a drawing: whether it uses the referenced attributes ("31"), the SXF used-layer
// flag ("32") and whether its colour is checked ("33"), all true by default.
#pragma once

#include <zamber/CZamberElement.h>

class CZamberElementRefer : public CZamberElement {
public:
    CZamberElementRefer();
    CZamberElementRefer(const CZamberElementRefer* src);
    CZamberElementRefer(const CZamberElementRefer& src);
    ~CZamberElementRefer() override;
    CZamberElementRefer& operator=(const CZamberElementRefer& src);

    CZamberObject* Copy() const override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    using CZamberElement::Load;
    // Codes 31 to 33.
    bool Load(CString* items, int count) override;

    bool IsUseReferAttribute() const { return m_useReferAttribute; }
    void SetUseReferAttribute(bool use) { m_useReferAttribute = use; }
    bool IsSXF_IsUsedLayer() const { return m_sxfUsedLayer; }
    void SetSXF_IsUsedLayer(bool used) { m_sxfUsedLayer = used; }
    bool IsCheckColor() const { return m_checkColor; }
    void SetCheckColor(bool check) { m_checkColor = check; }

private:
    bool m_useReferAttribute;
    bool m_sxfUsedLayer;
    bool m_checkColor;
};
