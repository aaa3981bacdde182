// What the node operations throw when the DOM refuses an edit (a node of another document, a
// child that would become its own ancestor, a name that is no XML name, an edit of a null node).
// Loading and saving never throw; they answer false.
#pragma once

#include <stdexcept>
#include <string>

class Xcs270XmlException : public std::runtime_error {
public:
    // `code` is the DOM exception code (0 when the fault is the wrapper's own); `message` is CP932.
    Xcs270XmlException(int code, const std::string& message);
    ~Xcs270XmlException() override;

    int getCode() const { return code_; }

private:
    int code_;
};
