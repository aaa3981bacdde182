// A table of findings of one kind (and, for most kinds, one page). Adding a finding equal to one
// held (same kind and message) merges it into that one: the held finding takes its elements and,
// for a grouped finding, its sub-findings. Load reads one section of a result file.
#pragma once

#include <zamber/CZamberTable.h>

class CZamberTableResult : public CZamberTable {
public:
    CZamberTableResult();
    CZamberTableResult(const CZamberTableResult* src);
    CZamberTableResult(const CZamberTableResult& src);
    ~CZamberTableResult() override;
    CZamberTableResult& operator=(const CZamberTableResult& src);

    CZamberObject* Copy() const override;
    // Reads the findings of one section to its "999" (or the end of the file): findings of a
    // depend-layer table join the group of their key, those of a line-width count or rate table
    // form groups that merge by key. False when a line is refused (the rest is still read).
    bool Load(CStdioFile* file) override;
    // Answers true and writes nothing: the result writes the sections.
    bool Save(CStdioFile* file) const override;
    // Only findings are searched and added.
    CZamberObject* Search(const CZamberObject* object) const override;
    CZamberObject* Add(const CZamberObject* object, CZamberDocument* document) override;

    // The two halves of Add, for a caller that already knows whether an equal finding is held:
    // Merge joins the finding into the held one (its elements and, for a grouped finding, its
    // sub-findings); AddNew appends a copy numbered count + 1 without searching.
    void Merge(CZamberObject* held, const CZamberObject* object, CZamberDocument* document);
    CZamberObject* AddNew(const CZamberObject* object, CZamberDocument* document);
};
