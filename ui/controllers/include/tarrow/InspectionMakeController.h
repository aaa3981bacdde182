// The application controller of the inspection-document command MenuCommand::InspectionMake (the inspection menu's
// "検査資料作成(&M)"): offered once a delivery has been read completely.
#pragma once

#include <fennix/Controller.h>

class InspectionMakeController : public Controller {
public:
    explicit InspectionMakeController(unsigned int productID);
    ~InspectionMakeController() override;

    // 24677: the command's result; other numbers: 0.
    int OnCommand(unsigned int commandID, void* data) override;
    // 24677: enabled exactly after a reading; other items: 0.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
};
