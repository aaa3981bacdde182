// The default rule: the engine's rule with the pack's module handle. It claims nothing a guideline
// would check: its reader registers nothing of its own (the default reader item adds the readers of
// folders outside the guidelines) and it has no rule checker. Every other role is the engine's.
#pragma once

#include <moldo/RuleImpl.h>

class VelderRule : public RuleImpl {
public:
    static VelderRule* getInstance();
    HMODULE getModuleHandle() override;
    IRuleOperator* getOperator(unsigned int kind) override;

    static VelderRule* m_pInstance;
};
