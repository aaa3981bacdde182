// The application controller of the settings command MenuCommand::ExtSetting ("拡張子設定(&E)"): always offered; its
// run opens the extension settings dialog through the command.
#pragma once

#include <fennix/Controller.h>

class ExtSettingController : public Controller {
public:
    explicit ExtSettingController(unsigned int productID);
    ~ExtSettingController() override;

    // MenuCommand::ExtSetting: execute; other numbers: 0.
    int OnCommand(unsigned int commandID, void* data) override;
    // MenuCommand::ExtSetting: enabled, 1; other items: 0.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual int execute();
    virtual bool isEnabled(CCmdUI* cmdUI);
};
