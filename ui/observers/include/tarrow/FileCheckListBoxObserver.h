// The observer of a folder check list (a CFileCheckListBox): it lists the delivery's regulation
// folders (the hierarchy root's children with that role), ticks or clears the entry that a
// single change altered, and on tick-all ticks every entry and tells the owning window
// (Command::FolderChecksChanged to the main window).
#pragma once

#include <fennix/Observer.h>

class FileCheckListBoxObserver : public Observer {
public:
    FileCheckListBoxObserver();
    ~FileCheckListBoxObserver() override;

    // Whether the target window is a CFileCheckListBox.
    bool initUpdate() override;
    bool update(CommandParameter* parameter) override;
    virtual unsigned int getType();
    virtual void destroyWindow();
    // The folders' names with their object ids as item data; failures are swallowed.
    virtual bool initItems();
    virtual bool checkAllItems();
    virtual bool updateItemCheck();
};
