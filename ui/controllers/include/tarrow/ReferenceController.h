// The application controller of the file search: "検索(&F)" (MenuCommand::Reference) opens the search dialog with
// the conditions remembered from the last search, "検索解除(&O)" (MenuCommand::ReferenceRelease) forgets them and puts
// the inspection view back with every window closed, MenuCommand::ReferenceConditionClear (a medium was read) forgets them.
#pragma once

#include <tarrow/ReferenceCondition.h>

#include <fennix/Controller.h>

class ReferenceController : public Controller {
public:
    explicit ReferenceController(unsigned int productID);
    ~ReferenceController() override;

    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // MenuCommand::Reference with the remembered conditions; BrumeException without the factory or
    // when it makes no such command.
    virtual bool onReference(void* data);
    virtual bool onReferenceRelease(void* data);
    virtual bool onConditionClear(void* data);
    // Enabled once the work area is complete.
    virtual bool onUpdateReference(CCmdUI* cmdUI);
    // Enabled while the search view is the active view of a complete work area.
    virtual bool onUpdateReferenceRelease(CCmdUI* cmdUI);

    ReferenceCondition& getCondition() { return m_condition; }

private:
    ReferenceCondition m_condition;
};
