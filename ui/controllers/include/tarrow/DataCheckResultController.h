// The application controller of the check-result command MenuCommand::DataCheckResult (the inspection menu's
// "チェック結果表示(&R)" and the main tool bar's button): offered once a medium has been read,
// it opens the check-result window through the command's receiver.
#pragma once

#include <fennix/Controller.h>

class DataCheckResultController : public Controller {
public:
    explicit DataCheckResultController(unsigned int productID);
    ~DataCheckResultController() override;

    // MenuCommand::DataCheckResult: onDataCheckResult; other numbers: 0.
    int OnCommand(unsigned int commandID, void* data) override;
    // MenuCommand::DataCheckResult: isDataCheckResult; other items: 0.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // Without a finished reading: true, nothing opens. A reading for browsing ("DataCheck" false)
    // first says that only the XML composition is shown. Then MenuCommand::DataCheckResult runs.
    virtual bool onDataCheckResult(void* data);
    // Enables the item exactly when the reading is finished; true.
    virtual bool isDataCheckResult(CCmdUI* cmdUI);
    // The work area's isCompleted; false on any failure, a missing work area included.
    virtual bool isWorkAreaCompleted();
};
