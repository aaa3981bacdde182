#include "OrdelRule.h"

#include <ordel/OrdelImageCreater.h>

#include <garnox/OperatorRole.h>

#include <new>

IRuleOperator* OrdelRule::getOperator(unsigned int kind) {
    if (kind != OPERATOR_DM_IMAGE_CREATER) return RuleImpl::getOperator(kind);
    try {
        return new OrdelImageCreater(this);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
