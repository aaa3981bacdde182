// The exception a bounded command stack throws when it has no room at all (bound 0).
#pragma once

#include <exception>

template <class T>
class Stack {
public:
    class ReadEmptyStack : public std::exception {
    public:
        const char* what() const noexcept override { return "read empty stack"; }
    };
};
