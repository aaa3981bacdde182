// The rule of an ordering-documents management file (the construction index and the ordering
// drawings' management file): the engine's rule with the pack's module handle; the guideline's
// masters say how the drawings are read into the ordering documents and which checks run; its
// image builder is the ordering documents' own.
#pragma once

#include <moldo/RuleImpl.h>

class OrdelRule : public RuleImpl {
public:
    static OrdelRule* getInstance();
    HMODULE getModuleHandle() override;
    IRuleOperator* getOperator(unsigned int kind) override;

    static OrdelRule* m_pInstance;
};
