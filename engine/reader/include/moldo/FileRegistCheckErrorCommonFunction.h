// The overlap report of file registration: a file met twice becomes one check record (check type
// 0, evaluation Evaluation::Error) whose message is the error-message master's text for "重複データチェック"
// and the caller's code ("5" from registration, "6" from the readers).
#pragma once

#include <string>

class FileRegistCheckErrorCommonFunction {
public:
    // Nothing is reported when the error-message master cannot be read. BrumeException when the
    // work area or the logging manager is missing.
    static void loggingFileRegistOverlapCheckError(const std::string& fileName, unsigned int objectID,
                                                   unsigned int mediaNum, const std::string& code);
    // The same record in the ordering documents' check log; a code the master has no text for
    // gives an empty message.
    static void loggingDmFileRegistOverlapCheckError(const std::string& fileName, unsigned int objectID,
                                                     unsigned int mediaNum, const std::string& code);
};
