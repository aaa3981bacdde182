// What an add-in library hands out through its getAddIn export. load starts the add-in:
// initAddIn first, startAddIn only when that succeeded.
#pragma once

class IAddIn {
public:
    virtual ~IAddIn();
    virtual bool load(unsigned int productID);
    virtual bool initAddIn(unsigned int productID) = 0;
    virtual bool startAddIn() = 0;

protected:
    IAddIn();
};
