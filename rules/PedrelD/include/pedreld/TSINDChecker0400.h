// The individual-test sheet checks of October 2016: December 2008's, with the geodetic system coded
// "00", "01" or "02".
#pragma once

#include <pedrelc/TSINDChecker0300.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class RZ_EXPORT TSINDChecker0400 : public mlit_doboku_kouji_BORING_TEST_H20_08::TSINDChecker0300 {
public:
    TSINDChecker0400();
    ~TSINDChecker0400() override;

protected:
    bool checkDataRange(Xcs270XmlNode& element, std::string& message) override;
    // Whole strings; otherwise `format` becomes message 23 of データシート交換用データファイルチェック.
    virtual bool check00or01or02(std::string& format, const std::string& value) const;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
