// The application controller of the inspection-result command MenuCommand::InspectionOutput (the output menu's
// "検査結果(&L)"): offered once a medium has been read completely. A run after an unattended
// reading ("AutoInspectOutput" "1") is the automatic one, once.
#pragma once

#include <fennix/Controller.h>

class InspectionOutputController : public Controller {
public:
    explicit InspectionOutputController(unsigned int productID);
    ~InspectionOutputController() override;

    // 24778: execute; other numbers: 0.
    int OnCommand(unsigned int commandID, void* data) override;
    // 24778: isEnabled; other items: 0.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // The command's result; the list of results is added for a menu or automatic run (data 0).
    virtual int execute(void* data);
    virtual bool isEnabled(CCmdUI* cmdUI);
};
