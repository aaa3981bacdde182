// The rule of the drawing management file (DRAWING.XML) of the client agency's guideline H19_04:
// the client readers of the management file and of unlisted files (the image and view folders),
// the client check factory, inspection view and inspection list; SkizzoB's image view and
// catalogue; every other role is the engine's. Later client drawing packs construct the classes
// of this pack, so every class is exported whole.
#pragma once

#include <skizzob/ImageViewCreater.h>
#include <skizzob/MokurokuCreater.h>
#include <skizzoe/InspectListCreater_Vesk.h>

#include <moldo/RuleImpl.h>
#include <win32/module.h>

#include <new>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

// The role object of a client drawing pack for `kind`, of the pack's own classes; `served` false
// for a role the engine's rule serves. Null when the object cannot be made.
template <class Reader, class Checker, class View, class Irregular>
IRuleOperator* newClientRole(IRule* rule, unsigned int kind, bool& served) {
    served = true;
    try {
        switch (kind) {
            case 1: return new Reader(rule);
            case 2: return new Checker(rule);
            case 3: return new View(rule);
            case 4: return new mlit_doboku_sekkei_drawing_H16_06::ImageViewCreater(rule);
            case 6: return new Irregular(rule);
            case 7: return new InspectListCreater_Vesk(rule);
            case 8: return new mlit_doboku_sekkei_drawing_H16_06::MokurokuCreater(rule);
            default: served = false; return nullptr;
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

class RZ_EXPORT Rule : public RuleImpl {
public:
    // Made on the first call, once, whichever thread asks first.
    static Rule* getInstance();
    HMODULE getModuleHandle() override;
    // Null when the object cannot be made.
    IRuleOperator* getOperator(unsigned int kind) override;

    static Rule* m_pInstance;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
