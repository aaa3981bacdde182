// The command framework's exception. Like every framework exception, its text goes to the
// system log when it is made.
#pragma once

#include <garnox/GarnoxException.h>

#include <string>

class FennixException : public GarnoxException {
public:
    // "Fennix.dll内で例外が発生しました。"
    FennixException();
    FennixException(const char* const& text);
    FennixException(const std::string& text);
    FennixException(const FennixException& other);
    FennixException& operator=(const FennixException& other);
    ~FennixException() override;

    FennixException& copy(const FennixException& other);

    // The texts the framework throws.
    static const char* const DEFAULT_TEXT;
    static const char* const NO_PARAMETER;
    static const char* const EXECUTE_FAILED;
    static const char* const EXECUTE_FALSE;
};
