// One step of a long job that walks a delivery (reading a medium, building views, making lists):
// the items form a tree under the job's root item. Every request of an item (progress, signals,
// cancel) goes up through its parents to the root, which alone talks to the worker thread. The
// virtual layout below is shared with the rule packs, which derive item kinds of their own.
#pragma once

class IImageReadItem {
public:
    virtual ~IImageReadItem();
    // Runs the item and everything below it; false stops the parent's run.
    virtual bool action() = 0;
    virtual void step(unsigned long itemNumber) = 0;
    virtual void resize(int count) = 0;
    virtual bool update() = 0;
    virtual void updateEx(unsigned long itemNumber, unsigned long expectTime) = 0;
    virtual bool isCancel() = 0;
    virtual int signal(unsigned long code, void* data) = 0;

    // The next number of the process-wide item counter: 1 for the first item, never reset.
    static unsigned long newItemNumber();

    IImageReadItem(const IImageReadItem&) = delete;
    IImageReadItem& operator=(const IImageReadItem&) = delete;

protected:
    IImageReadItem();
};
