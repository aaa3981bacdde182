#include "OrdelRuleChecker.h"

IRuleOperator* makeOrdelRuleChecker(RuleImpl*) { return nullptr; }
