// The root exception of the whole system: a standard exception carrying one message text.
// Every library derives its own class from it; handlers catch BrumeException by reference.
#pragma once

#include <exception>
#include <string>

class BrumeException : public std::exception {
public:
    BrumeException();
    BrumeException(const char* const& text);
    BrumeException(const std::string& text);
    BrumeException(const BrumeException& other);
    BrumeException& operator=(const BrumeException& other);
    ~BrumeException() override;

    const char* what() const noexcept override;

protected:
    virtual void setWhat(const std::string& text);

private:
    static const std::string& init();

    std::string m_what;
};
