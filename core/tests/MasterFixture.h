// A small CP932 master written by the tests: records "項目" after a template in "example",
// with repeated parameters, attributes and an empty parameter; and an operator over it.
#pragma once

#include <brume/IMaster.h>
#include <brume/IMasterOperator.h>
#include <brume/MasterData.h>

#include <quenta/Xcs270XmlNode.h>
#include <testkit/testkit.h>

#include <string>
#include <utility>
#include <vector>

namespace master_test {

constexpr unsigned int kMasterNo = 50;

inline const char* const kItemsMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<マスタ>
  <example>
    <項目 種別="型">
      <名前>テンプレート</名前>
      <値>0</値>
      <別名 区分="t">雛形</別名>
    </項目>
  </example>
  <項目>
    <名前>一</名前>
    <値>1</値>
    <別名 区分="x" 順="1">甲</別名>
    <別名 区分="y">乙</別名>
  </項目>
  <項目>
    <名前>二</名前>
    <値>2</値>
    <別名/>
  </項目>
  <項目>
    <名前>三</名前>
    <値>3</値>
  </項目>
</マスタ>
)";

// Writes the text (CP932, as every literal of the tests is) into a fresh folder; answers the
// file's path.
inline std::string writeMaster(const std::string& text, const std::string& name = "master.xml") {
    const std::string path = rz::test::makeTempDir("master") + "/" + name;
    rz::test::writeFile(path, text);
    return path;
}

class ItemOperator : public IMasterOperator {
public:
    ItemOperator(IMaster* master, bool editable, unsigned int masterNo = kMasterNo)
        : IMasterOperator(master, masterNo, editable) {
        setTargetName("項目");
    }
    using IMasterOperator::importData;
};

// Reaches the element under a handle, to read it without the cached list.
class ElementOf : public MasterData {
public:
    explicit ElementOf(const MasterData& data) : MasterData(data) {}
    Xcs270XmlNode element() const { return m_element; }
};

// The (name, text) of every child element of a record element, in document order.
inline std::vector<std::pair<std::string, std::string>> childElements(const Xcs270XmlNode& record) {
    std::vector<std::pair<std::string, std::string>> out;
    for (Xcs270XmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) continue;
        Xcs270XmlNode text = child.getFirstChild();
        out.emplace_back(child.getValue(), text.isNull() ? std::string() : text.getValue());
    }
    return out;
}

// Every record of an operator as the (name, value) pairs its cached list reads, for
// comparing a master before saving and after loading it again.
inline std::vector<std::vector<std::pair<std::string, std::string>>> snapshot(IMasterOperator& op) {
    std::vector<std::vector<std::pair<std::string, std::string>>> out;
    for (unsigned int i = 1; i <= op.getCount(); ++i) {
        out.push_back(childElements(ElementOf(op.indexOf(i)).element()));
    }
    return out;
}

}  // namespace master_test

namespace master_test {

// The record's cached values agree with its element, name by name and in order.
inline ::testing::AssertionResult cacheMatchesElement(const MasterData& record) {
    const auto children = childElements(ElementOf(record).element());
    for (const auto& child : children) {
        std::vector<std::string> fromXml;
        for (const auto& other : children) {
            if (other.first == child.first) fromXml.push_back(other.second);
        }
        std::list<MasterItem> cached;
        record.getParam(child.first, cached);
        std::vector<std::string> fromCache;
        for (const MasterItem& item : cached) fromCache.push_back(item.toString());
        if (fromCache != fromXml) {
            return ::testing::AssertionFailure() << "parameter " << ::testing::PrintToString(child.first)
                                                 << " cached " << ::testing::PrintToString(fromCache)
                                                 << " but the element holds " << ::testing::PrintToString(fromXml);
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace master_test
