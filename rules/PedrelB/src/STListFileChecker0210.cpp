/*
 * Replaces four steps of the July 2003 list check by overrides: the DTD name, the compared
 * sample-taking value and two range checks. Each range check returns true for a value that passes.
 */
#include <pedrelb/STListFileChecker0210.h>

#include <pedrelb/Edition.h>

#include <pedrela/BoringCommonFunction.h>

#include <garnox/CheckErrMsgOperator.h>
#include <win32/mbstring.h>

namespace mlit_doboku_kouji_BORING_TEST_H16_06 {

STListFileChecker0210::STListFileChecker0210(IRule* rule, CheckErrReporter* reporter) : STListFileChecker(rule, reporter) {}

STListFileChecker0210::~STListFileChecker0210() = default;

std::string STListFileChecker0210::getSTListDTDName() { return kEdition.listDtd; }

std::string STListFileChecker0210::checkSameTag_ShiryouSaishuInfo(const std::string& text) { return text; }

// Any element other than the one named passes unread, so a further coded element needs its own
// test before the first return.
bool STListFileChecker0210::checkDataRangeExtention(const std::string& name, std::string& message,
                                                    const std::string& value) {
    if (!rz::mbEqualsNoCase(name, "試料採取情報")) return true;
    return check0or1(message, value);
}

// Codes are compared as text, so "1" fails although "01" passes. The message is written only on
// failure.
bool STListFileChecker0210::IdoKeidoAcquisitionMethod(std::string& message, const std::string& value) {
    if (value == "01" || value == "02" || value == "03" || value == "09") return true;
    message = BoringCommonFunction::getErrCheckMsg(CheckErrMsgOperator::CDM_BEDFILE, "16");
    return false;
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H16_06
