// A rule kept as a family of packs may keep it in a header they share: a function-local static of
// an inline function, whose loads are counted in a class template's static member. Each pack
// built from this header must still have its own rule and its own count.
#pragma once

#include "PackRule.h"

template <class Owner>
struct LoadCount {
    static int loads;
};
template <class Owner>
int LoadCount<Owner>::loads = 0;

class HeaderHeldRule : public PackRule {
public:
    static HeaderHeldRule& instance() {
        static HeaderHeldRule rule;
        return rule;
    }
    IRuleOperator* getOperator(unsigned int) override { return nullptr; }
    bool load() override {
        ++LoadCount<HeaderHeldRule>::loads;
        return true;
    }
};
