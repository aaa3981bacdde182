#include "BoringFixture.h"

#include <moldo/CheckMessage.h>
#include <moldo/RuleImpl.h>

#include <brume/IMaster.h>
#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/path.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace boring_test {

const char* const kBedCategory = "ボーリング交換用データファイルチェック";
const char* const kCompareCategory = "データ比較チェック";

std::string message(const std::string& category, const std::string& number, const std::vector<std::string>& values) {
    const std::string text = CheckMessage::find(category, number).text;
    switch (values.size()) {
        case 0: return text;
        case 1: return CheckMessage::format(text, {values[0]});
        default: return CheckMessage::format(text, {values[0], values[1]});
    }
}

void PrintTo(const Report& report, std::ostream* os) {
    *os << "{" << ::testing::PrintToString(report.evaluation) << ", " << ::testing::PrintToString(report.message);
    if (!report.item.empty() || !report.content.empty()) {
        *os << ", " << ::testing::PrintToString(report.item) << ", " << ::testing::PrintToString(report.content);
    }
    *os << "}";
}

void BoringFixture::SetUp() {
    RulePackFixture::SetUp();
    medium = rz::join(rz::test::makeTempDir("medium"), "DISK1");
    ASSERT_TRUE(rz::createFolderTree(medium));
}

RuleImpl* BoringFixture::loadBoringRule(const std::string& control, const std::string& key) {
    return loadRule(key, control, "1");
}

TreeNode* BoringFixture::root() {
    if (hierarchy->getRoot() == nullptr) {
        hierarchy->appendChild(objects->create(ROROZ_TYPE{product, 0, ROLE_FOLDER}, 0), nullptr);
    }
    return hierarchy->getRoot();
}

IRoroz* BoringFixture::boringObject(const std::string& record, const std::string& path, unsigned int kind) {
    root();
    IRoroz* object = builder->makeRecord(kind, record, ROLE_REALFILE | ROLE_XMLDATA | ROLE_RELATE, 2,
                                         path.empty() ? "BED.XML" : rz::fileName(path));
    if (object == nullptr) return nullptr;
    if (!path.empty()) dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).setOnlyPath(path);
    return object;
}

std::string BoringFixture::writeMediumFile(const std::string& name, const std::string& content) {
    const std::string path = rz::join(medium, name);
    rz::createFolderTree(rz::parentPath(path));
    rz::test::writeFile(path, content);
    return path;
}

std::vector<Report> BoringFixture::takeReports() {
    std::vector<Report> reports;
    for (moldo_test::CapturedEvent& event : takeEvents()) {
        if (event.record.count("評価") == 0 || event.record["評価"] == Evaluation::Info) continue;
        reports.push_back(Report{event.record["評価"], event.record["メッセージ"], event.record["項目名"],
                                 event.record["要素内容"]});
    }
    return reports;
}

}  // namespace boring_test
