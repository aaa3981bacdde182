/*
 * Checks that items which belong together are filled in together. Each row of the rule is handled
 * by its check type: an empty type looks at two items of the whole record, and type "D" looks at a
 * pair inside each occurrence of a group element. The second form walks the nodes of the
 * management document, because the pairing has to be judged per occurrence.
 */
#include <moldo/CheckerSupport.h>
#include <moldo/PairInputChecker.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozXmlData.h>
#include <quenta/Xcs270XmlNode.h>

namespace {

// The first child's value of the first element of that name below the occurrence; empty when
// there is none.
std::string pairedValue(const Xcs270XmlNode& occurrence, const std::string& name) {
    const std::vector<Xcs270XmlNode> found = moldo::descendantsNamed(occurrence, name);
    if (found.empty()) return std::string();
    const Xcs270XmlNode first = found.front().getFirstChild();
    return first.isNull() ? std::string() : first.getValue();
}

}  // namespace

PairInputChecker::PairInputChecker(IRule* rule, CheckErrReporter* reporter) : IDataChecker(rule, reporter) {}

PairInputChecker::~PairInputChecker() = default;

bool PairInputChecker::check(IRoroz* object) const {
    bool result = true;
    // One report of the group test per check.
    bool reportGroups = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        const std::string group = row->getValue("項目名");
        const std::string type = row->getValue("チェックタイプ");
        const std::string itemA = row->getValue("チェック対象項目名");
        const std::string itemB = row->getValue("比較対象項目名");
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        RorozXmlData* data = moldo::xmlDataOf(object);
        if (data == nullptr) return false;
        std::string message;
        if (type.empty()) {
            // A row without the names it needs is skipped and is no finding.
            if (group.empty() || itemA.empty()) continue;
            // Both items are required here, so a record with neither filled is reported just like
            // one with a single item filled.
            if (!data->getData(group).empty() && !data->getData(itemA).empty()) continue;
            if (!moldo::composeMessage(CheckErrMsgOperator::CDM_PAIRINPUT, "1", {group, itemA}, message)) return false;
            m_pReporter->createReport_XMLContents(object, Evaluation::Error, group, std::string(), message);
            result = false;
        } else if (type == "D") {
            if (group.empty() || itemA.empty() || itemB.empty()) continue;
            ControlXmlFile* control = data->getControlFile();
            if (control == nullptr) return false;
            try {
                // The search starts from the node with this object's ID, so occurrences in other
                // records do not count.
                const Xcs270XmlNode record = control->getDataNode(object->getID());
                if (record.isNull()) return false;
                for (const Xcs270XmlNode& occurrence : moldo::descendantsNamed(record, group)) {
                    const bool enteredA = !pairedValue(occurrence, itemA).empty();
                    const bool enteredB = !pairedValue(occurrence, itemB).empty();
                    // Here the two items only have to agree: both filled or both empty passes, one
                    // alone is reported. After the first report later mismatches are passed over,
                    // in later rows too, and by then the result is already false.
                    if (enteredA == enteredB || !reportGroups) continue;
                    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_PAIRINPUT, "1", {itemA, itemB}, message)) return false;
                    m_pReporter->createReport_XMLContents(object, Evaluation::Error, group, std::string(), message);
                    result = false;
                    reportGroups = false;
                }
            } catch (...) {
                // An exception while reading the nodes ends the whole check, so the remaining rows
                // are not tested.
                return false;
            }
        }
    }
    return result;
}
