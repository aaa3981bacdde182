#include <lithonb/BoringDataFileChecker0210.h>

namespace mlit_doboku_sekkei_BORING_H16_06 {

using mlit_doboku_sekkei_BORING_H15_07::BoringVocabulary;

BoringDataFileChecker0210::BoringDataFileChecker0210(IRule* rule, CheckErrReporter* reporter)
    : BoringDataFileChecker(rule, reporter) {}

BoringDataFileChecker0210::~BoringDataFileChecker0210() = default;

BoringVocabulary BoringDataFileChecker0210::makeVocabulary() {
    BoringVocabulary v = BoringVocabulary::july2003();
    v.dtdFileName = "BED0210.DTD";
    v.addJune2004Codes();
    v.addJune2004CodeRules<BoringDataFileChecker0210>(v.extensionRules);
    v.extensionRules["テクリスコード"].plain =
        static_cast<BoringVocabulary::ValueCheck>(&BoringDataFileChecker0210::checkTecrisCode);
    BoringVocabulary::remove(v.required, {"ハンマー落下用具_コード"});
    return v;
}

const BoringVocabulary& BoringDataFileChecker0210::vocabulary() {
    static const BoringVocabulary v = makeVocabulary();
    return v;
}

bool BoringDataFileChecker0210::checkIndependDataExtention(const std::string& name, const std::string& value,
                                                           std::string& message) const {
    Xcs270XmlNode none;
    return runValueRule(vocabulary().extensionRules, none, name, value, message);
}

std::list<std::string> BoringDataFileChecker0210::checkIndependData_getTargetABElment() const {
    return vocabulary().required;
}

std::string BoringDataFileChecker0210::getBoringDataDTDFileName() const { return vocabulary().dtdFileName; }

bool BoringDataFileChecker0210::checkAcquisitionMethodCode(std::string& message, const std::string& value) const {
    return checkFrom01To03_Or09(message, value);
}

bool BoringDataFileChecker0210::checShisuiMachineMethod(std::string& message, const std::string& value) const {
    return checkFrom1To3_Or9(message, value);
}

bool BoringDataFileChecker0210::checkYaguraKindCode(std::string& message, const std::string& value) const {
    return checkFrom1To4_Or9(message, value);
}

bool BoringDataFileChecker0210::checkDansouHasaitaiKubun(std::string& message, const std::string& value) const {
    return checkFrom1To6_Or9(message, value);
}

bool BoringDataFileChecker0210::checkCoreFormClass(std::string& message, const std::string& value) const {
    return checkCodeRanges(message, value, vocabulary().coreForm);
}

bool BoringDataFileChecker0210::checkCrackFormClass(std::string& message, const std::string& value) const {
    return checkCodeRanges(message, value, vocabulary().crack);
}

bool BoringDataFileChecker0210::checkWeatheringClass(std::string& message, const std::string& value) const {
    return checkCodeRanges(message, value, vocabulary().weathering);
}

bool BoringDataFileChecker0210::checkDeteriorationClass(std::string& message, const std::string& value) const {
    return checkCodeRanges(message, value, vocabulary().deterioration);
}

bool BoringDataFileChecker0210::checkTousuiCode(std::string& message, const std::string& value) const {
    return checkTestCodes(message, value, vocabulary().permeability);
}

bool BoringDataFileChecker0210::checkTecrisCode(std::string& message, const std::string& value) const {
    return checkOrdererCode(message, value, vocabulary().ordererCodes);
}

bool BoringDataFileChecker0210::checkFrom01To03_Or09(std::string& message, const std::string& value) const {
    return from01To03Or09(message, value);
}

bool BoringDataFileChecker0210::checkFrom1To3_Or9(std::string& message, const std::string& value) const {
    return from1To3Or9(message, value);
}

bool BoringDataFileChecker0210::check_FixedDataInFile(const std::string& value, const std::string& fileName) const {
    return inList(value, fileName);
}

bool BoringDataFileChecker0210::check_FixedDataInSameFile(const std::string& value,
                                                          const std::string& fileName) const {
    return inListField(value, fileName);
}

}  // namespace mlit_doboku_sekkei_BORING_H16_06
