// Role 6 (reader of files outside every management file) and role 14 (its Dm twin).
#pragma once

#include <brume/IRuleOperator.h>

class IrregularIImageReader : public IRuleOperator {
public:
    ~IrregularIImageReader() override;
    virtual bool action() = 0;

protected:
    explicit IrregularIImageReader(IRule* rule);
    IrregularIImageReader(const IrregularIImageReader& other);
    IrregularIImageReader& operator=(const IrregularIImageReader& other);
};
