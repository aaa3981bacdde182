// Limits are process-wide: a test that changes one puts the default back when it ends.
#pragma once

#include <zamber/ZamberLimit.h>

namespace zt {

class LimitGuard {
public:
    using Setter = void (*)(double);
    LimitGuard(Setter set, double value) : set_(set) { set_(value); }
    ~LimitGuard() { set_(-1.0); }  // a negative value restores the default
    LimitGuard(const LimitGuard&) = delete;
    LimitGuard& operator=(const LimitGuard&) = delete;

private:
    Setter set_;
};

}  // namespace zt
