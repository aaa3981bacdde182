// The application controller of the settings command 0x612D ("環境設定(&F)"): always offered; its
// run opens the environment sheet through the command.
#pragma once

#include <fennix/Controller.h>

class SettingEnvmstController : public Controller {
public:
    explicit SettingEnvmstController(unsigned int productID);
    ~SettingEnvmstController() override;

    // 0x612D: execute; other numbers: 0.
    int OnCommand(unsigned int commandID, void* data) override;
    // 0x612D: enabled, 1; other items: 0.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual int execute();
};
