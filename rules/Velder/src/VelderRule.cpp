#include "VelderRule.h"

#include "VelderImageReader.h"

#include <new>

IRuleOperator* VelderRule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new VelderImageReader(this);
            case 2: return nullptr;
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
