// One message of a document load: where the parser stopped or found the fault, and its text in
// CP932. Line and column count from 1; 0 means the fault has no place in the text (a missing
// file, a refused entity).
#pragma once

#include <string>

struct XMLERROR_TYPE {
    int line = 0;
    int column = 0;
    std::string message;
};
