// CObject: the common base of MFC objects, here only what the object collections need:
// a virtual destructor, and no copying (as in MFC).
#pragma once

class CObject {
public:
    virtual ~CObject();

    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

protected:
    CObject() = default;
};
