// The application controller of the settings command MenuCommand::SchemaMst ("管理項目設定(&M)"): always offered; its
// run opens the management-item settings dialog through the command.
#pragma once

#include <fennix/Controller.h>

class SchemaMstController : public Controller {
public:
    explicit SchemaMstController(unsigned int productID);
    ~SchemaMstController() override;

    // MenuCommand::SchemaMst: execute; other numbers: 0.
    int OnCommand(unsigned int commandID, void* data) override;
    // MenuCommand::SchemaMst: enabled, 1; other items: 0.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual int execute();
    virtual bool isEnabled(CCmdUI* cmdUI);
};
