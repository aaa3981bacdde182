// The inspection tree in the slide bar's folder "検査": a plain tree control; its controller and
// observer give it its behaviour.
#pragma once

#include <mfc/treectrl.h>

class InspectTree : public CTreeCtrl {
    DECLARE_DYNCREATE(InspectTree)
public:
    InspectTree();
    ~InspectTree() override;
};
