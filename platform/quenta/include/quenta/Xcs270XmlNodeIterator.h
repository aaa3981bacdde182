// Walks the subtree of a start node in document order: the start node first when shown, then the
// shown nodes below it, then the null node. `whatToShow` is the DOM mask (1 elements only,
// 0xFFFFFFFF every kind); the filter, when given, decides among the shown nodes. The walk stays
// valid when the caller removes nodes it has passed. The document must outlive the iterator.
#pragma once

#include <quenta/Xcs270XmlFilter.h>
#include <quenta/Xcs270XmlNode.h>

#include <cstdint>
#include <memory>

class Xcs270XmlNodeIterator {
public:
    enum : uint32_t { SHOW_ALL = 0xFFFFFFFFu, SHOW_ELEMENT = 0x1u, SHOW_TEXT = 0x4u };

    Xcs270XmlNodeIterator(const Xcs270XmlNode& start, Xcs270XmlFilter* filter, uint32_t whatToShow);
    ~Xcs270XmlNodeIterator();
    Xcs270XmlNodeIterator(const Xcs270XmlNodeIterator&) = delete;
    Xcs270XmlNodeIterator& operator=(const Xcs270XmlNodeIterator&) = delete;

    Xcs270XmlNode nextNode();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
