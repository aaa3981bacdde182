// The application controller of "検査表示(&V)" (MenuCommand::InspectionShow): switches the inspection tree between the
// inspection view (0) and the delivery view (1), the search view (2) going back to 0; checked
// while the inspection view is active, disabled in the search view. Open windows must close
// first: "検査ビューを切換えるにはすべてのウィンドウを閉じる必要があります。…".
#pragma once

#include <fennix/Controller.h>

class InspectionShowController : public Controller {
public:
    explicit InspectionShowController(unsigned int productID);
    ~InspectionShowController() override;

    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // 1 when nothing switched (the question answered No, or the windows not all closed).
    virtual int execute();
    virtual bool isEnabled(CCmdUI* cmdUI);
};
