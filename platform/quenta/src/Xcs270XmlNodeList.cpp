#include <quenta/Xcs270XmlNodeList.h>

#include "QuentaPlatform.h"

int Xcs270XmlNodeList::getLength() const {
    return list_ ? static_cast<int>(list_->getLength()) : 0;
}

Xcs270XmlNode Xcs270XmlNodeList::item(int index) const {
    if (list_ == nullptr || index < 0) return Xcs270XmlNode();
    return Xcs270XmlNode(list_->item(static_cast<XMLSize_t>(index)));  // null past the end
}
