// Check id 3 of the ordering documents: folder, file and element names against the naming rules
// of the guideline: the 8.3 form ("2"), the fixed letters of some "命名規則" ("4") and the
// changeable runs of the first one ("5", class codes "N", "C", "NC", "NCA"; any other code
// passes). Category "命名チェック", evaluation Evaluation::Error. The delivered data's check, except that a
// fixed run beginning beyond the end of the name does not match and "D" is no class code here.
#pragma once

#include <moldo/NamingChecker.h>

class DmNamingChecker : public NamingChecker {
public:
    DmNamingChecker(IRule* rule, CheckErrReporter* reporter);
    ~DmNamingChecker() override;

protected:
    bool checkFixedString(const std::string& name) const override;
    bool checkChgString(const std::string& name) const override;
    // Every naming finding goes through OutputErrMsg_DmNamingChecker.
    bool OutputErrMsg_NamingChecker(IRoroz* object, const std::string& itemName, const std::string& value,
                                    const std::string& messageNumber) const override;
    // The message step and the report; false when master 7 cannot be read.
    virtual bool OutputErrMsg_DmNamingChecker(IRoroz* object, const std::string& itemName, const std::string& value,
                                              const std::string& messageNumber) const;
};
