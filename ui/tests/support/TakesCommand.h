// A default controller that takes one command's update and leaves it enabled: what another library
// (the printing extension, the inspection output) adds for the commands a window hands on.
#pragma once

#include <fennix/Controller.h>
#include <mfc/cmdui.h>

namespace tarrow_test {

class TakesCommand : public Controller {
public:
    TakesCommand(unsigned int productID, unsigned int command) : Controller(productID), m_command(command) {}
    int OnCommand(unsigned int, void*) override { return 0; }
    int OnUpdateCmdUI(CCmdUI* cmdUI) override {
        if (cmdUI->m_nID != m_command) return 0;
        cmdUI->Enable(TRUE);
        return 1;
    }

private:
    unsigned int m_command;
};

}  // namespace tarrow_test
