#include "Permissions.h"

namespace pagewarden {

Permissions decodePermissions(int64_t value, int revision) {
    const uint32_t bits = static_cast<uint32_t>(value);
    const int32_t signedValue = static_cast<int32_t>(bits);
    const bool older = revision > 0 ? revision < 3 : signedValue > -128;
    auto allows = [bits](uint32_t bit) { return (bits & bit) != 0; };

    Permissions p;
    if (!allows(4)) p.print = false;
    if (!allows(8)) {
        p.modify = false;
        if (!allows(256)) p.fillIn = p.sign = p.templatePages = false;
        if (!allows(1024)) p.assemble = false;
    }
    if (!allows(16)) {
        if (older) p.selectText = false;
        else p.copy = false;
        if (!allows(512)) p.accessibility = false;
    }
    if (!allows(32)) {
        // Without a revision, -128 itself is read both ways.
        if (older || (revision <= 0 && signedValue == -128)) p.annotationsAndFormFields = false;
        if (!older) p.annotate = false;
    }
    return p;
}

}  // namespace pagewarden
