// The registration of one core photograph: the engine's operator over the rule's structure master,
// whose photograph is related to the boring record (kind 5005) whose "ボーリング連番" reads as the
// four digits after the first character of the photograph's name (D or R, four digits, three
// digits). The relation follows the boring logs' relation master, found through the rules factory
// (BrumeException when the factory is missing); a photograph that finds no record stays unrelated.
#pragma once

#include <moldo/FileRegisterOperator.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

class RZ_EXPORT RuleFileRegisterOperator : public FileRegisterOperator {
public:
    // The master given is not used: the rule's structure master serves.
    RuleFileRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~RuleFileRegisterOperator() override;

    // The engine's role data without the CAD-reference step.
    bool setDataToRorozRole(IRoroz* object) override;

protected:
    IRoroz* getAcceptorIRoroz(IRoroz* object, unsigned int kind) override;
    bool doRelate(IRoroz* object, IMaster* master) override;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
