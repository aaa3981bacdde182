// The client drawing checks in whole readings under the client class: the checks table (CAD names
// by adjustment number and construction type, drawing names, extensions, the client overlaps) with
// drawing kinds of an added construction type of the test's own, and the same medium when the pair
// master takes the drawing file out of the client scope.
#include "ClientMasters.h"
#include "DrawingPackFixture.h"

#include <moldo/InspectListCreaterImpl.h>
#include <moldo/RuleImpl.h>

#include <brume/StringUtil.h>
#include <garnox/OperatorRole.h>
#include <garnox/RorozNumbers.h>

#include <quenta/Xcs270XmlDocument.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/path.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace skizzo_test;

namespace {

const char kClientClass[] = "発注者/土木/設計";
const std::string kTables = std::string(ROROZ_TEST_SOURCE_DIR) + "/tables";

std::vector<Finding> sorted(std::vector<Finding> findings) {
    std::sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.item, a.content, a.evaluation, a.message) < std::tie(b.item, b.content, b.evaluation, b.message);
    });
    return findings;
}

class ClientDrawingJob : public DrawingPackJob {
protected:
    void SetUp() override {
        DrawingPackJob::SetUp();
        RuleImpl* rule = loadRule("H19_04", "DRAWING.XML", "2", kClientClass);
        ASSERT_NE(rule, nullptr);
        // the kinds PL and XX of the added construction type 101
        ASSERT_TRUE(alterRuleMaster(rule, "DOBOKU/DRAWING/H16_06/CADDEF.XML", 113, [](const std::string& text) {
            return replaceAll(text, "  </items>",
                              "    <masteritem><対象>図面種類</対象><条件>101</条件><条件>HI_*-PL</条件><データ>PL</データ>"
                              "<表示>平面図</表示></masteritem>\r\n    <masteritem><対象>図面種類</対象><条件>101</条件>"
                              "<条件>HI_*-XX</条件><データ>XX</データ><表示>詳細図</表示></masteritem>\r\n  </items>");
        }));
    }
    std::vector<std::string> checksMedium(std::vector<Finding>& expected) {
        std::string edition;
        return writeMedia(kTables + "/drawing_vesk_h19_04_checks.tsv", rz::test::makeTempDir("media"), expected, edition);
    }
    int readClient(const std::vector<std::string>& media) {
        return read(media, kClientClass, "H19_04", {0, 1, 2, 3, 5, 8, 11}, "INDEX_D.XML");
    }
    void writePairMaster(const std::string& target, const std::string& condition) {
        rz::test::writeFile(rz::join(masterFolder, "CONF/Vesk_PAIR.XML"), pairMasterText(target, condition));
    }
};

}  // namespace

TEST_F(ClientDrawingJob, TheChecksTableRaisesExactlyItsFindings) {
    std::vector<Finding> expected;
    const std::vector<std::string> media = checksMedium(expected);
    ASSERT_EQ(media.size(), 1u);
    ASSERT_EQ(readClient(media), 2) << logTail();
    EXPECT_EQ(sorted(records()), sorted(expected));
}

// Out of the client scope the drawing file is read but not checked; the index file's findings stay.
TEST_F(ClientDrawingJob, ADrawingFileOutOfTheClientScopeIsNotChecked) {
    writePairMaster("NoneTarget", "DRAWING.XML");
    std::vector<Finding> expected;
    const std::vector<std::string> media = checksMedium(expected);
    ASSERT_EQ(media.size(), 1u);
    ASSERT_EQ(readClient(media), 2) << logTail();
    std::vector<Finding> ofIndex;
    for (const Finding& finding : expected) {
        if (finding.item == "対象水系路線コード") ofIndex.push_back(finding);
    }
    ASSERT_EQ(ofIndex.size(), 1u);
    EXPECT_EQ(sorted(records()), ofIndex);
}

// The client list's inspection range counts the management file (here without a real file) and the
// drawings, but not the drawing folder even when its kind has the real-file role.
TEST_F(ClientDrawingJob, TheInspectionRangeLeavesTheDrawingFolderOut) {
    RuleImpl* rule = loadRule("H19_04", "DRAWING.XML", "2", kClientClass);
    ASSERT_NE(rule, nullptr);
    ASSERT_TRUE(alterRuleMaster(rule, "VESK/DRAWING/H19_04/STRUCT.XML", MASTER_STRUCT, [](const std::string& text) {
        std::string kinds = replaceAll(text, "<rorozID>3005</rorozID><typename>DRAWING</typename><roletype>384</roletype>",
                                       "<rorozID>3005</rorozID><typename>DRAWING</typename><roletype>385</roletype>");
        return replaceAll(kinds, "<roletype>65573</roletype>", "<roletype>65572</roletype>");
    }));
    std::vector<Finding> expected;
    const std::vector<std::string> media = checksMedium(expected);
    ASSERT_EQ(readClient(media), 2) << logTail();
    const std::string listFile = rz::join(rz::test::makeTempDir("list"), "KENSA.XML");
    rz::test::writeFile(listFile, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<inspectlist><検査範囲/></inspectlist>\r\n");
    std::unique_ptr<XmlDOMDocument> list(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(list->load(listFile, false));
    std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_INSPECT_LIST_CREATER));
    auto* range = dynamic_cast<InspectListCreaterImpl*>(role.get());
    ASSERT_NE(range, nullptr);
    range->setRootNode(list->getDocument().getDocumentElement());
    range->setInfoKey("検査範囲");
    ASSERT_TRUE(range->action());
    const Xcs270XmlNode summary = list->getDocument().getElementsByTagName("管理ファイル").item(0);
    ASSERT_FALSE(summary.isNull());
    // the ten drawings and the management file
    EXPECT_EQ(summary.getAttribute("ファイル数"), "11");
    // the engine's list counts the folder as well
    {
        rz::test::writeFile(listFile, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<inspectlist><検査範囲/></inspectlist>\r\n");
        std::unique_ptr<XmlDOMDocument> other(XmlDocumentFactory::createDocument());
        ASSERT_TRUE(other->load(listFile, false));
        InspectListCreaterImpl engine(rule);
        engine.setRootNode(other->getDocument().getDocumentElement());
        engine.setInfoKey("検査範囲");
        ASSERT_TRUE(engine.action());
        EXPECT_EQ(other->getDocument().getElementsByTagName("管理ファイル").item(0).getAttribute("ファイル数"), "12");
    }
}
