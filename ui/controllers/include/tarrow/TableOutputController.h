// The application controller of the catalogue command MenuCommand::Catalogue (the output menu's "目録(&I)"):
// offered once a medium has been read completely and its inspection view made ("InspectCreate").
#pragma once

#include <fennix/Controller.h>

class TableOutputController : public Controller {
public:
    explicit TableOutputController(unsigned int productID);
    ~TableOutputController() override;

    // 24777: execute; other numbers: 0.
    int OnCommand(unsigned int commandID, void* data) override;
    // 24777: isEnabled; other items: 0.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // 1 with nothing done before that state; otherwise the command's result.
    virtual int execute();
    // Enables the item exactly in that state; true.
    virtual bool isEnabled(CCmdUI* cmdUI);
};
