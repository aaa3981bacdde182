// The findings of one layer (the message is the layer's name): each line type or colour
// finding of an element on it goes into the sub-table, so equal ones are kept once.
#pragma once

#include <zamber/CZamberResultItem.h>
#include <zamber/CZamberTableResult.h>

#include <memory>

class CZamberAttLayer;

class CZamberResultItemDependLayer : public CZamberResultItem {
public:
    CZamberResultItemDependLayer();
    CZamberResultItemDependLayer(const CZamberResultItemDependLayer* src);
    CZamberResultItemDependLayer(const CZamberResultItemDependLayer& src);
    ~CZamberResultItemDependLayer() override;
    CZamberResultItemDependLayer& operator=(const CZamberResultItemDependLayer& src);

    CZamberObject* Copy() const override;
    void SetLineType(CZamberElement* element, const CZamberAttLayer* layer);
    void SetColor(CZamberElement* element, const CZamberAttLayer* layer);
    CZamberTableResult* GetTable() const { return m_pTable.get(); }

private:
    std::unique_ptr<CZamberTableResult> m_pTable;
};
