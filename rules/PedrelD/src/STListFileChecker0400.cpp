/*
 * Extends the soil-test list check: the publication flags of the basic information are examined
 * first, then the inherited check walks the rest and comes back here through the overridden hooks
 * for the geodetic code and the sample serial. Flag findings are reported at once, while the hooks
 * return their text to the caller.
 */
#include <pedreld/STListFileChecker0400.h>

#include <pedreld/Edition.h>

#include <pedrela/BoringCommonFunction.h>

#include <garnox/CheckErrMsgOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/XmlElementWalk.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

STListFileChecker0400::STListFileChecker0400(IRule* rule, CheckErrReporter* reporter)
    : STListFileChecker0300(rule, reporter) {}

STListFileChecker0400::~STListFileChecker0400() = default;

std::string STListFileChecker0400::getSTListDTDName() { return kEdition.listDtd; }

// Flag findings do not stop the list: the inherited check follows unless the walk throws.
bool STListFileChecker0400::checkDataFile(Xcs270XmlNode& root) {
    forgetValue();
    try {
        for (const Xcs270XmlNode& basic : garnox::descendantsNamed(root, "基礎情報")) {
            for (Xcs270XmlNode flag : garnox::descendantsNamed(basic, "公開フラグ_コード")) {
                const Xcs270XmlNode first = flag.getFirstChild();
                // A flag whose first child is not text is skipped; an empty flag has no child and
                // goes on to be checked.
                if (!first.isNull() && !isText(first)) continue;
                const std::string value = valueOf(flag);
                std::string templ;
                if (!check0or1(templ, value)) report(Evaluation::Error, fill(templ, {flag.getValue(), value}));
                checkKoukaiFlag(flag);
            }
        }
    } catch (...) {
        forgetValue();
        return false;
    }
    // Outside the try block, so exceptions of the inherited check are not turned into false here.
    return STListFileChecker0300::checkDataFile(root);
}

// Looks at the immediate sibling only: a missing remark element passes, a present but childless
// one after flag 0 gives message 24.
bool STListFileChecker0400::checkKoukaiFlag(Xcs270XmlNode& flag) {
    const Xcs270XmlNode remark = flag.getNextSibling();
    if (remark.isNull() || remark.getValue() != "公開フラグ_備考") return true;
    const std::string value = valueOf(flag);
    if (value == "0" && remark.getFirstChild().isNull()) report(Evaluation::Error, listMessage("24", {"公開フラグ_備考"}));
    return true;
}

// Compares whole strings, so "1" and "001" both fail; `message` is left alone on success.
bool STListFileChecker0400::check00or01or02(std::string& message, const std::string& value) {
    if (value == "00" || value == "01" || value == "02") return true;
    message = BoringCommonFunction::getErrCheckMsg(CheckErrMsgOperator::CDM_STLIST, "23");
    return false;
}

bool STListFileChecker0400::checkHyodaiDataRange(Xcs270XmlNode& element, std::string& message, std::string& evaluation) {
    const std::string name = element.getValue();
    if (name != "測地系") return STListFileChecker0300::checkHyodaiDataRange(element, message, evaluation);
    const std::string& value = valueOf(element);
    // An empty code passes here without touching `evaluation`.
    if (value.empty()) return true;
    // Appended before the test, hence also when the code turns out valid.
    evaluation += Evaluation::Error;
    std::string templ;
    if (check00or01or02(templ, value)) return true;
    message = fill(templ, {name, value});
    return false;
}

// The true asks for comparison as whole numbers, so "1" finds the sheet of serial 001. An empty
// element is looked up as an empty string.
bool STListFileChecker0400::checkSamePDF(Xcs270XmlNode& element, std::string& message) {
    const Xcs270XmlNode first = element.getFirstChild();
    return matchSheet(first.isNull() ? std::string() : first.getValue(), true, message);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
