// The application controller of the settings command MenuCommand::SysSet ("環境設定(&F)"): always offered; its
// run opens the environment sheet through the command.
#pragma once

#include <fennix/Controller.h>

class SettingEnvmstController : public Controller {
public:
    explicit SettingEnvmstController(unsigned int productID);
    ~SettingEnvmstController() override;

    // MenuCommand::SysSet: execute; other numbers: 0.
    int OnCommand(unsigned int commandID, void* data) override;
    // MenuCommand::SysSet: enabled, 1; other items: 0.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual int execute();
};
