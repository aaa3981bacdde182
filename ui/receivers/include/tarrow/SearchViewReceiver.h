// Command::SearchView: the search's result list (window 34, key 0) shown with the found objects
// ("RorozObjectID" entries): an open one is brought forward and its list replaced. An open
// result window that is not an MDI child is logged ("ウィンドウの制御に失敗しました。") and shown
// anyway.
#pragma once

#include <fennix/Reciver.h>

class SearchViewReceiver : public Reciver {
public:
    SearchViewReceiver(MacroMement* mement, CommandParameter* parameter);
    ~SearchViewReceiver() override;
    // BrumeException without a window manager; false when showing fails.
    bool action() override;

protected:
    virtual unsigned int createKey();
};
