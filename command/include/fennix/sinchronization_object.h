// A lock that can be taken and given back (the base of critical_section).
#pragma once

class sinchronization_object {
public:
    virtual ~sinchronization_object();
    virtual void lock() = 0;
    virtual void unlock() = 0;
};
