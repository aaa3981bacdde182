/*
 * Reads a DOM node list by length and index under one process-wide mutex, because a live list of
 * Xerces updates its cached position even when it is only read.
 */
#include <quenta/Xcs270XmlNodeList.h>

#include "QuentaPlatform.h"

namespace quenta {

std::mutex& liveListMutex() {
    static std::mutex* lock = new std::mutex();  // never freed: documents outlive static objects
    return *lock;
}

}  // namespace quenta

int Xcs270XmlNodeList::getLength() const {
    if (list_ == nullptr) return 0;
    std::lock_guard<std::mutex> lock(quenta::liveListMutex());
    return static_cast<int>(list_->getLength());
}

Xcs270XmlNode Xcs270XmlNodeList::item(int index) const {
    // Cast to the unsigned XMLSize_t, -1 would become its largest value.
    if (list_ == nullptr || index < 0) return Xcs270XmlNode();
    std::lock_guard<std::mutex> lock(quenta::liveListMutex());
    return Xcs270XmlNode(list_->item(static_cast<XMLSize_t>(index)));  // null past the end
}
