#include <tarrow/IDList.h>

IDList::IDList() = default;

IDList::~IDList() = default;

bool IDList::contains(IRule* rule) {
    for (const auto& pair : m_pairs) {
        if (pair.first == rule) return true;
    }
    return false;
}
