// The documents of a check definition or an edit action; saved as one "TABLE_LAYER" section
// holding each document's complete file.
#pragma once

#include <zamber/CZamberDocument.h>
#include <zamber/CZamberTable.h>

class CZamberTableDocument : public CZamberTable {
public:
    CZamberTableDocument();
    CZamberTableDocument(const CZamberTableDocument* src);
    CZamberTableDocument(const CZamberTableDocument& src);
    ~CZamberTableDocument() override;
    CZamberTableDocument& operator=(const CZamberTableDocument& src);

    CZamberObject* Copy() const override;
    // Answers true without reading.
    bool Load(CStdioFile* file) override;
    bool Save(CStdioFile* file) const override;
    // Only documents are searched and added.
    CZamberObject* Search(const CZamberObject* object) const override;
    CZamberObject* Add(const CZamberObject* object, CZamberDocument* document) override;
};
