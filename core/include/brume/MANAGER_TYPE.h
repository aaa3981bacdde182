// The key of a manager in the core's registry: the product number and the manager number.
// Passed by value; two keys are equal when both words are.
#pragma once

#include <cstdint>

struct MANAGER_TYPE {
    uint32_t productID;
    uint32_t managerID;
};

inline bool operator==(const MANAGER_TYPE& a, const MANAGER_TYPE& b) {
    return a.productID == b.productID && a.managerID == b.managerID;
}
inline bool operator!=(const MANAGER_TYPE& a, const MANAGER_TYPE& b) { return !(a == b); }
