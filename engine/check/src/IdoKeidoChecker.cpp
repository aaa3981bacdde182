#include <moldo/CheckerSupport.h>
#include <moldo/IdoKeidoChecker.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozXmlData.h>

#include <algorithm>
#include <utility>
#include <cstdlib>

namespace {

const char* const kMissingRange = "緯度経度チェックの範囲が指定されていません。[項目名]%s";
const double kTolerance = 0.0001;

// A whole number as the C library reads it; false when the text does not begin with one.
bool wholeNumber(const std::string& text, long& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    value = std::strtol(start, &end, 10);
    return end != start;
}

}  // namespace

IdoKeidoChecker::IdoKeidoChecker(IRule* rule, CheckErrReporter* reporter) : IDataChecker(rule, reporter) {}

IdoKeidoChecker::~IdoKeidoChecker() = default;

bool IdoKeidoChecker::check(IRoroz* object) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) return true;
        const std::string upper = row->getValue("数値上限");
        const std::string lower = row->getValue("数値下限");
        const std::vector<std::string> conditions = moldo::toVector(row->getValues("チェック条件データ"));
        m_itemName = row->getValue("項目名");
        std::list<std::string> values;
        getCheckTargValue(object, values);
        for (const std::string& value : moldo::valuesToCheck(values, *row)) {
            if (!checkCoordinate(object, value, upper, lower, conditions)) result = false;
        }
    }
    return result;
}

void IdoKeidoChecker::getCheckTargValue(IRoroz* object, std::list<std::string>& values) const {
    for (std::string& value : moldo::RecordData::of(object).all(m_itemName)) values.push_back(std::move(value));
}

bool IdoKeidoChecker::checkCoordinate(IRoroz* object, const std::string& value, const std::string& upper,
                                      const std::string& lower, const std::vector<std::string>& conditions) const {
    if (value.empty()) return true;
    std::string degrees, minutes, seconds;
    if (!CommonFunction::splitCoordinate(value, degrees, minutes, seconds)) return true;

    // The degree, minute and second ranges, in that order; a range the row does not give is not
    // tested.
    struct Range {
        bool given = false;
        long low = 0;
        long high = 0;
    } ranges[3];
    bool complete = conditions.size() >= 3;
    for (size_t i = 0; i < 3 && i < conditions.size(); ++i) {
        const std::vector<std::string> pieces = moldo::splitText(conditions[i], '&');
        ranges[i].given = pieces.size() >= 2 && wholeNumber(pieces[0], ranges[i].low) && wholeNumber(pieces[1], ranges[i].high);
        complete = complete && ranges[i].given;
    }
    if (!complete && !m_warned) {
        m_warned = true;
        CommonFunction::generalLogging(formatString(kMissingRange, m_itemName.c_str()), 400, nullptr);
    }

    const long parts[3] = {std::strtol(degrees.c_str(), nullptr, 10), std::strtol(minutes.c_str(), nullptr, 10),
                           std::strtol(seconds.c_str(), nullptr, 10)};
    const char* failure = nullptr;
    static const char* const kPartMessages[3] = {"1", "2", "3"};
    for (int i = 0; i < 3 && failure == nullptr; ++i) {
        if (ranges[i].given && (parts[i] < ranges[i].low || parts[i] > ranges[i].high)) failure = kPartMessages[i];
    }
    if (failure == nullptr) {
        const double v = moldo::leadingNumber(CommonFunction::conversionCoordinateToDecimal(value));
        const double high = moldo::leadingNumber(CommonFunction::conversionCoordinateToDecimal(upper));
        const double low = moldo::leadingNumber(CommonFunction::conversionCoordinateToDecimal(lower));
        if (v + kTolerance < low || high + kTolerance < v) failure = "4";
    }
    if (failure == nullptr) return true;
    std::string message;
    if (moldo::composeMessage(CheckErrMsgOperator::CDM_IDOKEIDO, failure, {}, message)) {
        m_pReporter->createReport_XMLContents(object, Evaluation::Error, m_itemName, value, message);
    }
    return false;
}
