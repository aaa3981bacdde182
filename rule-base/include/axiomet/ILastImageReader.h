// Role 10: the reader that runs after the last medium.
#pragma once

#include <brume/IRuleOperator.h>

class ILastImageReader : public IRuleOperator {
public:
    ~ILastImageReader() override;
    virtual bool action() = 0;

protected:
    explicit ILastImageReader(IRule* rule);
    ILastImageReader(const ILastImageReader& other);
    ILastImageReader& operator=(const ILastImageReader& other);
};
