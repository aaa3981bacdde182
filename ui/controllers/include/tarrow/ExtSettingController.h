// The application controller of the settings command 0x612E ("拡張子設定(&E)"): always offered; its
// run opens the extension settings dialog through the command.
#pragma once

#include <fennix/Controller.h>

class ExtSettingController : public Controller {
public:
    explicit ExtSettingController(unsigned int productID);
    ~ExtSettingController() override;

    // 0x612E: execute; other numbers: 0.
    int OnCommand(unsigned int commandID, void* data) override;
    // 0x612E: enabled, 1; other items: 0.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual int execute();
    virtual bool isEnabled(CCmdUI* cmdUI);
};
