// The individual-test sheet checks of June 2004: the location's acquisition method is the coded
// "経緯度取得方法_コード", and the list's sample-taking information is compared as it stands.
#pragma once

#include <pedrela/TSINDChecker.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

class RZ_EXPORT TSINDChecker0200 : public mlit_doboku_kouji_BORING_TEST_H15_07::TSINDChecker {
public:
    TSINDChecker0200();
    ~TSINDChecker0200() override;

protected:
    bool checkMust_TargetElment(const std::string& name) override;
    bool checkDataRange(Xcs270XmlNode& element, std::string& message) override;
    const std::string checkSameTag_ShiryouSaishuInfo(const std::string& value) const override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
