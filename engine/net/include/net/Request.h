// One message of the conversion channel: a four-character code ("#FE#") and its body. Whoever
// holds the pointer deletes it.
#pragma once

#include <string>

class Request {
public:
    Request() = default;
    Request(const std::string& code, const std::string& body) : code(code), body(body) {}
    virtual ~Request() = default;

    std::string code;
    std::string body;
};
