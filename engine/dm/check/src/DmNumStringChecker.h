// Check id 6 of the ordering documents, made only by the Dm check driver (not exported): no value
// may begin with the digit "0": "1", category "ゼロ埋め禁止チェック", evaluation Evaluation::Error. The
// delivered data's check, over the object's record of the ordering documents.
#pragma once

#include <moldo/NumStringChecker.h>

class __attribute__((visibility("hidden"))) DmNumStringChecker : public NumStringChecker {
public:
    DmNumStringChecker(IRule* rule, CheckErrReporter* reporter);
    ~DmNumStringChecker() override;
};
