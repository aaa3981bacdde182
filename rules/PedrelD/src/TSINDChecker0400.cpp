/*
 * Replaces one range rule of the individual-test sheets, the code of the geodetic system, and
 * leaves other elements to the December 2008 checker.
 */
#include <pedreld/TSINDChecker0400.h>

#include <pedrela/BoringCommonFunction.h>

#include <garnox/CheckErrMsgOperator.h>
#include <moldo/CheckMessage.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

TSINDChecker0400::TSINDChecker0400() = default;

TSINDChecker0400::~TSINDChecker0400() = default;

bool TSINDChecker0400::checkDataRange(Xcs270XmlNode& element, std::string& message) {
    const std::string& name = texts(element).name;
    if (name != "測地系") return TSINDChecker0300::checkDataRange(element, message);
    const std::string& text = texts(element).text();
    std::string format;
    // Empty text passes before the code test; `format` is filled only when that test fails.
    if (text.empty() || check00or01or02(format, text)) return true;
    message = CheckMessage::format(format, {name, text});
    return false;
}

// Same codes as in the list check, but the message comes from the data-sheet table, CDM_TSFILE.
bool TSINDChecker0400::check00or01or02(std::string& format, const std::string& value) const {
    if (value == "00" || value == "01" || value == "02") return true;
    format = BoringCommonFunction::getErrCheckMsg(CheckErrMsgOperator::CDM_TSFILE, "23");
    return false;
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
