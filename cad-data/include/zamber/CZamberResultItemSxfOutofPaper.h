// An element outside the paper (2129).
#pragma once

#include <zamber/CZamberResultItem.h>

class CZamberResultItemSxfOutofPaper : public CZamberResultItem {
public:
    CZamberResultItemSxfOutofPaper();
    CZamberResultItemSxfOutofPaper(const CZamberResultItemSxfOutofPaper* src);
    CZamberResultItemSxfOutofPaper(const CZamberResultItemSxfOutofPaper& src);
    ~CZamberResultItemSxfOutofPaper() override;
    CZamberResultItemSxfOutofPaper& operator=(const CZamberResultItemSxfOutofPaper& src);

    CZamberObject* Copy() const override;
    // Records the element; the message names what it found.
    void Set(CZamberElement* element) override;
};
