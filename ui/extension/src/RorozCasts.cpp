#include <tarrow/RorozCasts.h>

#include <garnox/RorozRelate.h>

namespace tarrow {

IRoroz* realFileOf(IRoroz* object) {
    if (object == nullptr) return nullptr;
    if (object->hasRole(ROLE_VIRTUALFILE) && object->hasRole(ROLE_RELATE)) {
        if (auto* relate = getRole<RorozRelate>(object, ROLE_RELATE)) {
            for (IRoroz* related : relate->getRelateList())
                if (related != nullptr && related->hasRole(ROLE_REALFILE)) return related;
        }
        return nullptr;
    }
    return object->hasRole(ROLE_REALFILE) ? object : nullptr;
}

}  // namespace tarrow
