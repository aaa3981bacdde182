// The kind of a master file: the product number and the master number. Passed by value;
// two keys are equal when both words are, and they order by product, then master number.
#pragma once

#include <cstdint>

struct MASTER_TYPE {
    uint32_t productID;
    uint32_t masterID;
};

inline bool operator==(const MASTER_TYPE& a, const MASTER_TYPE& b) {
    return a.productID == b.productID && a.masterID == b.masterID;
}
inline bool operator!=(const MASTER_TYPE& a, const MASTER_TYPE& b) { return !(a == b); }
inline bool operator<(const MASTER_TYPE& a, const MASTER_TYPE& b) {
    return a.productID != b.productID ? a.productID < b.productID : a.masterID < b.masterID;
}
