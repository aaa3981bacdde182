// The table of a document's layers, read and written as the section "TABLE_LAYER". A layer
// record refers to colours, line types and line widths by their ids in the document's tables,
// so those sections are read first. GetAttLayer matches a concrete layer name against the
// table's names, which may be templates of a drafting standard ("$-BGD", "D-STRn").
#pragma once

#include <zamber/CZamberAttLayer.h>
#include <zamber/CZamberTable.h>

class CZamberTableLayer : public CZamberTable {
public:
    CZamberTableLayer();
    CZamberTableLayer(const CZamberTableLayer* src);
    CZamberTableLayer(const CZamberTableLayer& src);
    ~CZamberTableLayer() override;
    CZamberTableLayer& operator=(const CZamberTableLayer& src);

    CZamberObject* Copy() const override;
    // Reads layer records to the section's "999" and always answers true. A reference that
    // names no entry of the document's table keeps the reference of the record before; the
    // path of the file read reaches every layer.
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;
    // Only layers are searched and added.
    CZamberObject* Search(const CZamberObject* object) const override;
    CZamberObject* Add(const CZamberObject* object, CZamberDocument* document) override;

    // The layer whose name stands for `name`: a name beginning with "$-" stands for the same name
    // with "S", "D", "C" or "M" in place of "$"; a name ending with "n" stands for the name
    // without it followed by one suffix of the range nStart..nEnd. A plain or "$-" match wins at
    // once in table order; among suffix matches the last found wins. None when nothing matches.
    CZamberAttLayer* GetAttLayer(const CString& name) const;
};
