// A group of a drawing: the SXF used-layer flag ("32", true by default).
#pragma once

#include <zamber/CZamberElement.h>

class CZamberElementGroup : public CZamberElement {
public:
    CZamberElementGroup();
    CZamberElementGroup(const CZamberElementGroup* src);
    CZamberElementGroup(const CZamberElementGroup& src);
    ~CZamberElementGroup() override;
    CZamberElementGroup& operator=(const CZamberElementGroup& src);

    CZamberObject* Copy() const override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    using CZamberElement::Load;
    // Code 32.
    bool Load(CString* items, int count) override;

    bool IsSXF_IsUsedLayer() const { return m_sxfUsedLayer; }
    void SetSXF_IsUsedLayer(bool used) { m_sxfUsedLayer = used; }

private:
    bool m_sxfUsedLayer;
};
