// What an extension library hands out through its getExtension export; load, called with the
// product number during start-up, is the extension's start (false stops start-up).
#pragma once

#include <win32/types.h>

#include <string>

class IExtension {
public:
    virtual ~IExtension();
    virtual const std::string& getName() = 0;
    virtual const std::string& getComment() = 0;
    virtual unsigned int getVersion() = 0;
    virtual unsigned int getProductID() const;
    virtual void setProductID(unsigned int productID);
    virtual HMODULE getModuleHandle() = 0;
    virtual bool load(unsigned int productID) = 0;

protected:
    IExtension();

private:
    unsigned int m_productID;
};
