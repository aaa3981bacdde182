// The SXF version of each page (the document's version list, in hundredths) must be one the
// version list permits (entries such as "2.0 1": a version and whether it is permitted);
// otherwise one version finding (2140).
#pragma once

#include <zamber/CZamberCheckItem.h>

#include <mfc/collections.h>

class CZamberCheckItemSXFVer : public CZamberCheckItem {
public:
    CZamberCheckItemSXFVer();
    ~CZamberCheckItemSXFVer() override;

    CZamberObject* Copy() const override;
    // True; the run checks by page.
    bool Check() override;
    // True with the check flag off, for a page the document gives no version (or 0), and for a
    // permitted version. An entry without its permission number permits nothing.
    virtual bool Check(uint32_t page);

    CStringArray* GetSXFVerAry() { return &m_versions; }

private:
    CStringArray m_versions;
};
