#include <moldo/CheckerSupport.h>
#include <moldo/LocationDataChecker.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckerItems.h>
#include <garnox/Evaluation.h>
#include <garnox/RorozXmlData.h>

LocationDataChecker::LocationDataChecker(IRule* rule, CheckErrReporter* reporter) : IDataChecker(rule, reporter) {}

LocationDataChecker::~LocationDataChecker() = default;

bool LocationDataChecker::check(IRoroz* object) const {
    m_data = moldo::RecordData::of(object);
    if (!m_data) return false;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        // Here "チェック対象" names the elements of one complete set.
        if (isItemGroupFilled(moldo::toVector(row->getValues("チェック対象")))) return true;
    }
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, std::string(), std::string(), "場所情報のデータが未記入です。");
    return true;
}

bool LocationDataChecker::isItemGroupFilled(const std::vector<std::string>& elements) const {
    for (const std::string& element : elements) {
        if (m_data.first(element).empty()) return false;
    }
    return true;
}
