#include <moldo/RootItem.h>

RootItem::RootItem() : m_itemNumber(newItemNumber()), m_cancelled(false) {}

RootItem::~RootItem() {
    for (IImageReadItem* child : m_children) delete child;
}

bool RootItem::action() {
    if (isCancel()) return true;
    for (IImageReadItem* child : m_children) {
        if (!child->action()) return false;
    }
    return true;
}

bool RootItem::isCancel() { return m_cancelled; }

int RootItem::signal(unsigned long, void*) { return 0; }

void RootItem::cancel() { m_cancelled = true; }

void RootItem::cancelEx(unsigned int) { cancel(); }

int RootItem::buildChildren(std::list<IImageReadItem*>& children) {
    if (isCancel()) return 0;
    const int count = _createChildren(children);
    resize(count);
    for (IImageReadItem* child : m_children) child->update();
    return count;
}
