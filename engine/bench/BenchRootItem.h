// The root of a reading tree in a benchmark: what its items report goes nowhere; the items a
// benchmark puts in children() run in order when it acts.
#pragma once

#include <moldo/RootItem.h>

#include <list>

class BenchRootItem : public RootItem {
public:
    void step(unsigned long) override {}
    void resize(int) override {}
    bool update() override { return true; }
    void updateEx(unsigned long, unsigned long) override {}
    std::list<IImageReadItem*>& children() { return m_children; }

protected:
    int _createChildren(std::list<IImageReadItem*>& children) override { return static_cast<int>(children.size()); }
};
