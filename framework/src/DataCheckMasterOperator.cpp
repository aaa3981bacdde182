#include <garnox/CheckerItem.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/DataCheckMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include "MasterRecords.h"

#include <quenta/Xcs270XmlNodeList.h>

#include <memory>

namespace {

const char* const kRecordElement = "checkdata";
const char* const kGroupElement = "checkitem";
const char* const kCheckIDAttribute = "CheckID";

bool isElement(const Xcs270XmlNode& node) { return node.getNodeType() == Xcs270XmlNode::ELEMENT_NODE; }

std::string firstChildText(const Xcs270XmlNode& element) {
    Xcs270XmlNode first = element.getFirstChild();
    return first.isNull() ? std::string() : first.getValue();
}

// One group per child element; only a "checkitem" has parameters, any other child element
// gives an empty group. The whitespace between elements is layout, not a child.
std::unique_ptr<CheckerParam> readRecord(const Xcs270XmlNode& record) {
    auto param = std::make_unique<CheckerParam>();
    for (Xcs270XmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (!isElement(child)) continue;
        auto group = std::make_unique<CheckerItems>();
        if (garnox::matches(child.getValue(), kGroupElement)) {
            for (Xcs270XmlNode item = child.getFirstChild(); !item.isNull(); item = item.getNextSibling()) {
                if (isElement(item)) group->append(new CheckerItem(item.getValue(), firstChildText(item)));
            }
        }
        param->append(group.release());
    }
    return param;
}

}  // namespace

DataCheckMasterOperator::DataCheckMasterOperator(IMaster* master)
    : IMasterOperator(master, MASTER_DATACHECK, false) {
    setTargetName(kRecordElement);
}

DataCheckMasterOperator::~DataCheckMasterOperator() = default;

bool DataCheckMasterOperator::initData() {
    try {
        std::unique_ptr<Xcs270XmlNodeList> list(createTargetList());
        if (!list || list->getLength() == 0) return false;
        // Every element is a check, the first one too: this master has no template record.
        for (int i = 0;; ++i) {
            Xcs270XmlNode record = list->item(i);
            if (record.isNull()) break;
            if (!garnox::matches(record.getValue(), kRecordElement)) continue;
            const uint32_t id = garnox::textNumber(record.getAttribute(kCheckIDAttribute));
            std::unique_ptr<CheckerParam> param = readRecord(record);
            // A later record of a known ID is dropped (and freed with `param`).
            m_params.emplace(id, std::move(param));
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool DataCheckMasterOperator::getCheckParam(CheckerParam* param, uint32_t checkID) {
    auto found = m_params.find(checkID);
    if (param == nullptr || found == m_params.end()) return false;
    param->copy(*found->second);
    return true;
}

void DataCheckMasterOperator::getCheckIDList(std::vector<uint32_t>* ids) const {
    if (ids == nullptr) return;
    for (const auto& entry : m_params) ids->push_back(entry.first);
}
