// MenuCommand::MediaRead: starts the reading wizard as a macro that first closes an open work area
// (asking first while a preview conversion runs), then runs the wizard entry with the file the
// request names ("GeneralStr"; a window handle names none), and afterwards asks the shell to
// clear the reference search (MenuCommand::ReferenceConditionClear).
#pragma once

#include <fennix/Controller.h>

class CommandParameter;

class MediaReadController : public Controller {
public:
    explicit MediaReadController(unsigned int productID);
    ~MediaReadController() override;

    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual bool onMediaRead(void* data);
    // The conversion manager's run; BrumeException without manager 31.
    virtual bool isConverting();
    // "GeneralStr" = the text at `data`, when both are given; never throws.
    virtual void setParam_onMediaRead(CommandParameter* parameter, void* data);
    virtual bool cancel_onMediaRead() const;
};
