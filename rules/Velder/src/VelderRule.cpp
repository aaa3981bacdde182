#include "VelderRule.h"

#include "VelderDmImageReader.h"
#include "VelderImageReader.h"

#include <brume/BrumeException.h>

#include <new>

IRuleOperator* VelderRule::getOperator(unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new VelderImageReader(this);
            case 2: return nullptr;
            case 11: return new VelderDmImageReader(this);
            default: return RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    } catch (const BrumeException&) {
        // without the Dm work area there is no ordering-documents reader
        return nullptr;
    }
}
