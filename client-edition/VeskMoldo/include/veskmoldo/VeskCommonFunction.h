// Helpers of the client edition's checks.
#pragma once

#include <string>

class CheckErrReporter;
class IRoroz;

class VeskCommonFunction {
public:
    // Reports the client message of (check name, error key) as an XML-contents result of `object`
    // with the three texts (evaluation, item name, element content). False, with nothing
    // reported, when the client message master cannot be read or holds no such message.
    static bool createReport_XMLContentsEx(CheckErrReporter* reporter, IRoroz* object, const std::string& text1,
                                           const std::string& text2, const std::string& text3,
                                           const std::string& checkName, const std::string& errorKey);
};
