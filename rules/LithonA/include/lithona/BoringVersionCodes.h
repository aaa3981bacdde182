// The code checks that the boring data file checkers of June 2004 (0210) and of December 2008
// (0300) answer alike, each over its own version's vocabulary. Both derive from the July 2003
// checker apart and declare these operations in their own slot orders, so the bodies are written
// once here and expanded in each class's source, where `vocabulary()` is that class's own:
//     LITHON_VERSION_CODE_CHECKS(BoringDataFileChecker0210)
#pragma once

#define LITHON_VERSION_CODE_CHECKS(Checker) \
    bool Checker::checkAcquisitionMethodCode(std::string& message, const std::string& value) const { \
        return checkFrom01To03_Or09(message, value); \
    } \
    bool Checker::checShisuiMachineMethod(std::string& message, const std::string& value) const { \
        return checkFrom1To3_Or9(message, value); \
    } \
    bool Checker::checkYaguraKindCode(std::string& message, const std::string& value) const { \
        return checkFrom1To4_Or9(message, value); \
    } \
    bool Checker::checkDansouHasaitaiKubun(std::string& message, const std::string& value) const { \
        return checkFrom1To6_Or9(message, value); \
    } \
    bool Checker::checkCoreFormClass(std::string& message, const std::string& value) const { \
        return checkCodeRanges(message, value, vocabulary().coreForm); \
    } \
    bool Checker::checkCrackFormClass(std::string& message, const std::string& value) const { \
        return checkCodeRanges(message, value, vocabulary().crack); \
    } \
    bool Checker::checkWeatheringClass(std::string& message, const std::string& value) const { \
        return checkCodeRanges(message, value, vocabulary().weathering); \
    } \
    bool Checker::checkDeteriorationClass(std::string& message, const std::string& value) const { \
        return checkCodeRanges(message, value, vocabulary().deterioration); \
    } \
    bool Checker::checkTousuiCode(std::string& message, const std::string& value) const { \
        return checkTestCodes(message, value, vocabulary().permeability); \
    } \
    bool Checker::checkTecrisCode(std::string& message, const std::string& value) const { \
        return checkOrdererCode(message, value, vocabulary().ordererCodes); \
    } \
    bool Checker::checkFrom01To03_Or09(std::string& message, const std::string& value) const { \
        return from01To03Or09(message, value); \
    } \
    bool Checker::checkFrom1To3_Or9(std::string& message, const std::string& value) const { \
        return from1To3Or9(message, value); \
    } \
    bool Checker::check_FixedDataInFile(const std::string& value, const std::string& fileName) const { \
        return inList(value, fileName); \
    } \
    bool Checker::check_FixedDataInSameFile(const std::string& value, const std::string& fileName) const { \
        return inListField(value, fileName); \
    }
