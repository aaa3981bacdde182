#include <lithonb/BoringDataFileChecker0210.h>

#include <lithona/BoringVersionCodes.h>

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

LITHON_VERSION_CODE_CHECKS(BoringDataFileChecker0210)

}  // namespace mlit_doboku_sekkei_BORING_H16_06
