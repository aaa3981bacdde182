/*
 * Adds two tests for drawing kinds under construction types numbered 100 and above; smaller types
 * pass untouched. A value that is already among the type's kinds in the masters is reported as an
 * overlap. Otherwise an ED or SD kind is reported when the drawing's file name has 5 or 6 as its
 * second character.
 */
#include <skizzoe/OverlapDrawingChecker.h>

#include <veskmoldo/VeskCheckMessage.h>

#include <moldo/CheckMessage.h>
#include <moldo/CheckerSupport.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/RorozXmlData.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

namespace {
const unsigned int kManagementKind = 3001;
const unsigned int kConstructionType = 1211;
const unsigned int kAddedKind = 1218;
const unsigned int kFirstAddedType = 100;
const char* const kDrawingFileName = "図面ファイル名";
const size_t kClientNameBytes = 12;

bool isDrawingAsImageKind(const std::string& kind) {
    return rz::mbEqualsNoCase(kind, "ED") || rz::mbEqualsNoCase(kind, "SD");
}
}  // namespace

OverlapDrawingChecker::OverlapDrawingChecker(IRule* rule, CheckErrReporter* reporter)
    : mlit_doboku_sekkei_drawing_H16_06::OverlapDrawingChecker(rule, reporter) {}

OverlapDrawingChecker::~OverlapDrawingChecker() = default;

// Reads the leading digits: "100" gives 100, "12A" gives 12, and empty text gives 0. Capping at
// UINT_MAX in each round keeps a long number from wrapping round to a small one.
unsigned int OverlapDrawingChecker::constructionTypeNumber(const std::string& text) {
    unsigned long long number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        number = std::min<unsigned long long>(number * 10 + static_cast<unsigned int>(c - '0'), UINT_MAX);
    }
    return static_cast<unsigned int>(number);
}

// False does not always come with a report: an empty value, missing definitions or an unavailable
// message text give false alone.
bool OverlapDrawingChecker::check_RuleOriginal(std::string type, IRoroz* object, const std::string& value,
                                               const std::string&) const {
    if (type != "DRK") return true;
    if (value.empty()) return false;
    RorozXmlData* data = moldo::xmlDataOf(object);
    if (m_masters.cadDefinitions() == nullptr) return false;
    const std::string item = getTargetTagName(kManagementKind, kConstructionType);
    const std::string workType = data == nullptr || item.empty() ? std::string() : data->getData(item);
    // Missing data leaves workType empty, which reads as 0 and returns here; the code below can
    // therefore use data without a null test.
    if (constructionTypeNumber(workType) < kFirstAddedType) return true;

    const std::shared_ptr<const std::vector<std::string>> kinds = m_masters.drawingKinds(workType);
    if (std::find(kinds->begin(), kinds->end(), value) != kinds->end()) {
        std::string message;
        if (!moldo::composeMessage(CheckErrMsgOperator::CDM_OVERLAP, "7", {}, message)) return false;
        m_pReporter->createReport_FileComposition(object, Evaluation::Error, message);
        return false;
    }

    const std::string special = getTargetTagName(moldo::rorozIDOf(object), kAddedKind);
    const std::string kind = special.empty() ? std::string() : data->getData(special);
    const std::string fileName = data->getData(kDrawingFileName);
    // The position is only meaningful in a name of exactly 12 bytes; any other length leaves
    // adjustNo empty and passes.
    const std::string adjustNo = fileName.size() == kClientNameBytes ? fileName.substr(1, 1) : std::string();
    if ((adjustNo != "5" && adjustNo != "6") || !isDrawingAsImageKind(kind)) return true;
    std::string text;
    if (!VeskCheckMessage::reportText(CheckErrMsgOperator::CDM_OVERLAP, "20", text)) return false;
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, special, kind, CheckMessage::format(text, {value}));
    return false;
}

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
