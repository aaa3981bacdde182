// The action that hands the red-pen markup program the list of one result file's findings
// ("ActRedResult.act", section "TABLE_RESULT"): the same fields and lines as the number action,
// in a file of its own name.
#pragma once

#include <zamber/CZamberActionRedNumber.h>

class CZamberActionRedResultList : public CZamberActionRedNumber {
public:
    // Makes the action's folder; all pages, page 1, result kind and index 0.
    CZamberActionRedResultList();
    CZamberActionRedResultList(const CZamberActionRedResultList* src);
    CZamberActionRedResultList(const CZamberActionRedResultList& src);
    ~CZamberActionRedResultList() override;
    CZamberActionRedResultList& operator=(const CZamberActionRedResultList& src);

    CZamberObject* Copy() const override;

protected:
    void SetFilename(uint32_t code) override;
};
