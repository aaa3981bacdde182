// The inspection view's builder (role 3 unless a pack supplies its own): the base builder on
// the inspection view of manager 10 with the rule's master 116.
#pragma once

#include <moldo/ViewCreaterImpl.h>

class InspectViewCreaterImpl : public ViewCreaterImpl {
public:
    explicit InspectViewCreaterImpl(IRule* rule);
    ~InspectViewCreaterImpl() override;

protected:
    // BrumeException without manager 10.
    void getViewHierarchy() override;
    IMaster* getViewDefMaster() override;
    // Packs override it to supply their own view definition.
    virtual IMaster* getViewDefMasterExtend();
};
