// An item that creates children once its operator has acted, then runs them in order. It owns
// its children and deletes them (then its operator) when it is deleted.
#pragma once

#include <moldo/LeafItem.h>

#include <list>

template <class T, class I = IImageReadItem>
class BranchItem : public LeafItem<T, I> {
public:
    BranchItem(IImageReadItem* parent, T* op, unsigned long expectTime) : LeafItem<T, I>(parent, op, expectTime) {}
    ~BranchItem() override {
        for (IImageReadItem* child : m_children) delete child;
    }

    // A failed operator creates no children.
    bool _action() override {
        if (!this->isCancel() && (this->m_operator == nullptr || !this->m_operator->action())) return false;
        buildChildren();
        return childrenAction();
    }
    virtual void buildChildren() {
        if (this->isCancel()) return;
        const int count = createChildren(m_children);
        this->resize(count);
        if (this->isCancel()) return;
        for (IImageReadItem* child : m_children) child->update();
    }
    // The children in order; the first that fails stops the run with false.
    virtual bool childrenAction() {
        if (this->isCancel()) return true;
        for (IImageReadItem* child : m_children) {
            if (!child->action()) return false;
        }
        return true;
    }

protected:
    // Appends the new items to `children`; answers how many the list then holds.
    virtual int createChildren(std::list<IImageReadItem*>& children) = 0;

    std::list<IImageReadItem*> m_children;
};
