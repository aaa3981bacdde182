// A controller takes routed commands and update requests for the product it was made for; the
// controller manager offers them and the first controller that answers nonzero ends the offer.
#pragma once

class CCmdUI;

class Controller {
public:
    virtual ~Controller();
    // Nonzero when the controller took the command. `data` is what the sender attached: the
    // second parameter of a WM_USER request, null for a menu or tool-bar command.
    virtual int OnCommand(unsigned int commandID, void* data) = 0;
    // Nonzero when the controller set the state of the command's item or button.
    virtual int OnUpdateCmdUI(CCmdUI* cmdUI) = 0;

    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

protected:
    explicit Controller(unsigned int productID);

    unsigned int m_productID;
};
