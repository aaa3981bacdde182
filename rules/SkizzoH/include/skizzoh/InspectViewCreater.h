// The inspection view of the agency's own guideline (role 3): the engine's, where a new node goes
// right after the parent's child of node id 3001 (the management file), or last without one.
#pragma once

#include <moldo/InspectViewCreaterImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_drawing_vesk_H19_04 {

class RZ_EXPORT InspectViewCreater : public InspectViewCreaterImpl {
public:
    explicit InspectViewCreater(IRule* rule);
    ~InspectViewCreater() override;

protected:
    ViewNode* setSelf_ViewHierarchy(ViewNode* parent, ViewNode* node) override;
};

}  // namespace mlit_doboku_sekkei_drawing_vesk_H19_04
