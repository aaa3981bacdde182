// MenuCommand::Reference: the file search dialog (window 54) run modally from Tarrow's resources with the
// remembered conditions ("GeneralUint"); when it ends with OK the search view becomes the active
// view, the slide bar's "検査" folder is selected and the result list (Command::SearchView) shows what was
// found. The dialog is handed back to the window manager however it ends.
#pragma once

#include <fennix/Reciver.h>

#include <list>

class ChangeManager;

class ReferenceReceiver : public Reciver {
public:
    ReferenceReceiver(MacroMement* mement, CommandParameter* parameter);
    ~ReferenceReceiver() override;
    // False when the window manager gives no search dialog; BrumeException without a window
    // manager, FennixException without the conditions.
    bool action() override;

    virtual ChangeManager* getChangeManager();
    virtual bool showSearchResult(std::list<unsigned int> ids);
};
