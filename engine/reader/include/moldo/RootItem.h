// The root of an item tree and the base of every job operator. It owns the first-level items and
// keeps the cancel flag that every item asks for; the cancel may come from another thread.
#pragma once

#include <moldo/IImageReadItem.h>

#include <atomic>
#include <list>

class RootItem : public IImageReadItem {
public:
    RootItem();
    // Deletes the children and so the whole tree with its operators.
    ~RootItem() override;

    // The children in order; the first that fails stops the run with false. A cancelled root
    // runs nothing and answers true.
    bool action() override;
    bool isCancel() override;
    int signal(unsigned long code, void* data) override;
    virtual void cancel();
    virtual void cancelEx(unsigned int reason);
    // Builds the first-level items into `children` (the job passes the root's own list), reports
    // their number and each item's weight; answers the number, 0 meaning failure.
    virtual int buildChildren(std::list<IImageReadItem*>& children);

    unsigned long getItemNumber() const { return m_itemNumber; }

protected:
    virtual int _createChildren(std::list<IImageReadItem*>& children) = 0;

    unsigned long m_itemNumber;
    std::list<IImageReadItem*> m_children;
    std::atomic<bool> m_cancelled;
};
