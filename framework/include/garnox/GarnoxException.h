// The framework library's exception. Its text goes to the system log (priority 300) the moment
// it is made; copies made while it travels are not logged again.
#pragma once

#include <brume/BrumeException.h>

#include <string>

class GarnoxException : public BrumeException {
public:
    GarnoxException();
    GarnoxException(const char* const& text);
    GarnoxException(const std::string& text);
    GarnoxException(const GarnoxException& other);
    GarnoxException& operator=(const GarnoxException& other);
    ~GarnoxException() override;
};
