// The observer of the data-check page's check tree: the page's own observer fills the tree, so
// this one only points at the tree window.
#pragma once

#include <fennix/Observer.h>

class CheckBoxTreeViewObserver : public Observer {
public:
    CheckBoxTreeViewObserver();
    ~CheckBoxTreeViewObserver() override;

    // False for every command.
    bool update(CommandParameter* parameter) override;
    virtual unsigned int getType();
};
