// The application controller of the drawing-file-type choice, command 25277 (0x62BD): always
// offered (no menu or bar of the client edition carries it; it comes as a command); its run
// makes and runs the command through the command factory.
#pragma once

#include <fennix/Controller.h>

class DrawFileTypeChoiceController : public Controller {
public:
    explicit DrawFileTypeChoiceController(unsigned int productID);
    ~DrawFileTypeChoiceController() override;

    // 25277: the command's answer (1 done); other numbers: 0.
    int OnCommand(unsigned int commandID, void* data) override;
    // 25277: enabled, 1; other items: 0.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual bool onDrawFileTypeChoice();
};
