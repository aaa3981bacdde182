// The standard check of the index file (check id 0): the engine's, except that the elements whose
// schema entry has a special code from 1017 to 1067 are not tested for data-expression or
// prohibited characters (messages "3" and "4" of "共通チェック" are not raised for them).
#pragma once

#include <moldo/CommonXmlDataChecker.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_inded_h13_08 {

class RZ_EXPORT CommonIndexXmlDataChecker : public CommonXmlDataChecker {
public:
    CommonIndexXmlDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~CommonIndexXmlDataChecker() override;

protected:
    bool checkCharData(IRoroz* object, const std::string& item, const std::string& value, unsigned int dataLength,
                       unsigned int inputType, MasterData& record) const override;
    bool checkDataExpChar(IRoroz* object, const std::string& item, const std::string& value,
                          unsigned int inputType) const override;
    bool checkProhibitionChar(IRoroz* object, const std::string& item, const std::string& value) const override;

    // Off while the character check of an exempt element runs.
    mutable bool m_bCharCheck;
};

}  // namespace mlit_doboku_sekkei_inded_h13_08
