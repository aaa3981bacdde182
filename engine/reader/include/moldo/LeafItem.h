// An item without children: it reports its step and runs its operator's action. Its expected
// time is a weight of its work that the root uses for the progress.
#pragma once

#include <moldo/ImageReadItem.h>

template <class T, class I = IImageReadItem>
class LeafItem : public ImageReadItem<T, I> {
public:
    // Takes the operator over.
    LeafItem(IImageReadItem* parent, T* op, unsigned long expectTime)
        : ImageReadItem<T, I>(parent, op), m_expectTime(expectTime) {}

    // A cancelled tree runs nothing and reports no step.
    bool action() override {
        if (this->isCancel()) return true;
        this->m_parent->step(this->m_itemNumber);
        return _action();
    }
    void resize(int count) override { this->m_parent->resize(count); }
    unsigned long getExpectTime() override { return m_expectTime; }
    // An item without operator has nothing to run: false.
    virtual bool _action() {
        if (this->isCancel()) return true;
        return this->m_operator != nullptr && this->m_operator->action();
    }

protected:
    unsigned long m_expectTime;
};
