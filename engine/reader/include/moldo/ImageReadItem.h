// The base of every item below the root: its number, its parent (never null) and the operator it
// wraps, which it owns. Progress, signals and the cancel question go to the parent unchanged.
#pragma once

#include <moldo/IImageReadItem.h>

template <class T, class I = IImageReadItem>
class ImageReadItem : public I {
public:
    // Deletes the operator.
    ~ImageReadItem() override { delete m_operator; }

    void step(unsigned long itemNumber) override { m_parent->step(itemNumber); }
    // Reports the item's number and expected time to the root.
    bool update() override {
        m_parent->updateEx(m_itemNumber, getExpectTime());
        return true;
    }
    void updateEx(unsigned long itemNumber, unsigned long expectTime) override {
        m_parent->updateEx(itemNumber, expectTime);
    }
    bool isCancel() override { return m_parent->isCancel(); }
    int signal(unsigned long code, void* data) override { return m_parent->signal(code, data); }
    virtual unsigned long getExpectTime() = 0;

    unsigned long getItemNumber() const { return m_itemNumber; }
    IImageReadItem* getParent() const { return m_parent; }
    T* getOperator() const { return m_operator; }
    // Gives the operator up: the item holds none afterwards, so deleting it leaves the operator.
    T* releaseOperator() {
        T* op = m_operator;
        m_operator = nullptr;
        return op;
    }

protected:
    // Takes the operator over.
    ImageReadItem(IImageReadItem* parent, T* op)
        : m_itemNumber(IImageReadItem::newItemNumber()), m_parent(parent), m_operator(op) {}

    unsigned long m_itemNumber;
    IImageReadItem* m_parent;
    T* m_operator;
};
