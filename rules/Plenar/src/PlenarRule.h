// The rule of a management file that the engine checks with its own roles alone (the report and
// the photograph management files of the design delivery): the engine's rule with the pack's module
// handle; the masters of the guideline say what is read and which checks run.
#pragma once

#include <moldo/RuleImpl.h>

class PlenarRule : public RuleImpl {
public:
    static PlenarRule* getInstance();
    HMODULE getModuleHandle() override;

    static PlenarRule* m_pInstance;
};
