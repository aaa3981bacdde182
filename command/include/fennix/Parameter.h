// Base of every value held in a command's parameter bag.
#pragma once

class Parameter {
public:
    Parameter() = default;
    virtual ~Parameter();
};
