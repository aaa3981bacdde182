// What a rule pack hands out through its getRules export: the role objects by role number
// (each call makes a new object that the caller owns), the product and its spec-key type.
#pragma once

#include <win32/types.h>

#include <cstdint>
#include <string>

class IRuleOperator;
// The role numbers' names live with the framework (garnox/OperatorRole.h).
enum OperatorRole : uint32_t;

class IRule {
public:
    virtual ~IRule();
    virtual HMODULE getModuleHandle() = 0;
    virtual IRuleOperator* getOperator(unsigned int role) = 0;
    IRuleOperator* getOperator(OperatorRole role) { return getOperator(static_cast<unsigned int>(role)); }
    virtual unsigned int getProductID() const;
    virtual void setProductID(unsigned int productID);
    virtual const std::string& getSpecKeyType() const;
    virtual void setSpecKeyType(const std::string& specKeyType);
    virtual bool load();
    virtual bool unload();

protected:
    IRule();

private:
    unsigned int m_productID;
    std::string m_specKeyType;
};
