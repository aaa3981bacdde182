// Role 1 (reader of a management file) and role 11 (its ordering-documents twin).
#pragma once

#include <brume/IRuleOperator.h>

class IImageReader : public IRuleOperator {
public:
    ~IImageReader() override;
    virtual bool action() = 0;

protected:
    explicit IImageReader(IRule* rule);
    IImageReader(const IImageReader& other);
    IImageReader& operator=(const IImageReader& other);
};
