// Media written from the tables of tables/ read whole by the medium-reading job on the shipped
// master: the check log holds exactly the findings the table lists ("情報" records aside), and the
// copies of the index file on two media count as one file when only "メディア番号" differs, and
// any other difference is reported.
#include "IndexPackFixture.h"
#include "ScriptedThread.h"

#include <samples/SampleMedia.h>

#include <moldo/FileConvertManager.h>
#include <moldo/ImageOperator.h>

#include <brume/CRegistryKey.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/LoggingManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace ostra_test;

namespace {

class IndexJob : public IndexPackJob {
protected:
    // The medium of a table in a folder of its own; fills its findings.
    std::string medium(const std::string& table, std::vector<Finding>& expected, std::string& edition) {
        const std::string folder = rz::test::makeTempDir("medium");
        writeMedium(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/" + table, folder, expected, edition);
        return folder;
    }

    // Reads the media with data checking and check ids 0, 4 and 5 on; the job's exit code.
    int read(const std::vector<std::string>& media, const std::string& specClass, const std::string& key,
             const std::map<std::string, std::string>& extra = {}) {
        return IndexPackJob::read(media, specClass, key, {0, 4, 5}, "INDEX_D.XML", extra);
    }

    // A load-map row that reads INDEX_D.XML of the DTD version under the spec class, key and control.
    void addLoadMapRow(const std::string& specClass, const std::string& key, const std::string& control,
                       const std::string& version, const std::string& base) {
        const std::string path = rz::join(masterFolder, "CONF/LOADMAP.XML");
        std::string text = rz::test::readFile(path);
        const std::string row = "<loadmapitem><管理ファイル名>INDEX_D.XML</管理ファイル名><DTDファイル名>INDE_D" + version +
                                ".DTD</DTDファイル名><DTDバージョン>" + version + "</DTDバージョン><フォルダ名/><XSLファイル名/>"
                                "<SPEC_CLASS>" + specClass + "</SPEC_CLASS><SPEC_KEY>" + key + "</SPEC_KEY><CONTROL_NAME>" +
                                control + "</CONTROL_NAME><RULE_ID>1</RULE_ID><適用要領基準>" + base +
                                "</適用要領基準></loadmapitem>";
        text.replace(text.find("</loadmap>"), 0, row);
        rz::test::writeFile(path, text);
        ASSERT_TRUE(commonMasters->setMasterType(3, path)) << "the load map read again";
    }

    // The table's medium read under the pack of its edition: a complete reading whose check log
    // holds the table's findings.
    void expectTable(const std::string& table, const std::map<std::string, std::string>& extra = {},
                     const std::string& specClass = kDesignClass, const std::string& key = "") {
        std::vector<Finding> expected;
        std::string edition;
        const std::string folder = medium(table, expected, edition);
        EXPECT_EQ(read({folder}, specClass, key.empty() ? edition : key, extra), 2) << logTail();
        EXPECT_EQ(records(), expected);
    }

    // A second medium: the first one's index file and DTD with each (old, new) text replaced once.
    std::string secondMedium(const std::string& first,
                             const std::vector<std::pair<std::string, std::string>>& edits) {
        const std::string second = rz::test::makeTempDir("medium");
        for (const char* file : {"INDEX_D.XML", "INDE_D02.DTD"}) {
            std::string text = rz::test::readFile(rz::join(first, file));
            for (const auto& edit : edits) {
                const std::string::size_type at = text.find(edit.first);
                if (at != std::string::npos) text.replace(at, edit.first.size(), edit.second);
            }
            rz::test::writeFile(rz::join(second, file), text);
        }
        return second;
    }

    // The index-file objects in the delivery tree.
    unsigned int indexFiles() {
        RorozIDFilter filter(kIndexKind, true);
        NodeIterator walk(hierarchy->getRoot(), true, &filter);
        unsigned int files = 0;
        while (walk.getNext() != nullptr) ++files;
        return files;
    }
};

}  // namespace

// One reading per test: the managers keep what a reading registered.
TEST_F(IndexJob, RiverSystemAndRouteCodesUnderA) { expectTable("index_src_codes.tsv"); }

TEST_F(IndexJob, FreeTextExemptUnderA) { expectTable("index_special_exempt_h13_08.tsv"); }

TEST_F(IndexJob, FreeTextTestedUnderB) { expectTable("index_special_exempt_h16_06.tsv"); }

TEST_F(IndexJob, FreeTextExemptUnderD) { expectTable("index_special_exempt_h20_05.tsv"); }

TEST_F(IndexJob, HarbourCodesUnderAWithTheWorkAreasSwitch) {
    // only the fixed-value check: harbour codes are no numbers, which the standard check reports
    expectTable("index_kouwan.tsv", {{"KOUWAN_CHECK", ""}, {"CheckID:0", "0"}, {"CheckID:4", "0"}});
}

TEST_F(IndexJob, TheFarmMachineryEditionRequiresTheBankLineCodeWithARiverCode) {
    const std::string farm = "農林水産省/機械設備工事/設計";
    addSpecClass("農林水産省", "機械設備工事", "設計", "H26_03", "業務管理", "OstraD.dll", "H20_05");
    addLoadMapRow(farm, "H26_03", "業務管理", "04", "土木200805-01");
    expectTable("index_farm_h26.tsv", {}, farm, "H26_03");
}

TEST_F(IndexJob, UnderTheDesignClassTheFarmMediumIsTheEnginesAlone) {
    std::vector<Finding> expected;
    std::string edition;
    const std::string folder = medium("index_farm_h26.tsv", expected, edition);
    EXPECT_EQ(read({folder}, kDesignClass, edition), 2) << logTail();
    EXPECT_TRUE(records().empty());
}

TEST_F(IndexJob, TheClientPackRunsItsChecksWithoutAPairMaster) {
    addSpecClass("発注者", "土木", "設計", "H19_04", "INDEX_D.XML", "OstraC.dll", "H16_06");
    addLoadMapRow("発注者/土木/設計", "H19_04", "INDEX_D.XML", "03", "土木200406-01");
    expectTable("index_vesk_none.tsv", {}, "発注者/土木/設計", "H19_04");
}

TEST_F(IndexJob, TheClientPackChecksNothingOfAFileItsPairMasterExempts) {
    addSpecClass("発注者", "土木", "設計", "H19_04", "INDEX_D.XML", "OstraC.dll", "H16_06");
    addLoadMapRow("発注者/土木/設計", "H19_04", "INDEX_D.XML", "03", "土木200406-01");
    rz::test::writeFile(rz::join(masterFolder, "CONF/Vesk_PAIR.XML"),
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<CommonData><example><masteritem><対象/>"
                        "<条件/><データ/><表示/></masteritem></example><items><masteritem><対象>NoneTarget</対象>"
                        "<条件>INDEX_D.XML</条件><データ>1</データ><表示/></masteritem></items></CommonData>\r\n");
    std::vector<Finding> expected;
    std::string edition;
    const std::string folder = medium("index_vesk_none.tsv", expected, edition);
    EXPECT_EQ(read({folder}, "発注者/土木/設計", "H19_04"), 2) << logTail();
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(logLinesWith("チェックマスタが存在しません").empty());
}

TEST_F(IndexJob, TwoMediaWhoseIndexFilesDifferOnlyInTheMediumNumberHaveOneIndexFile) {
    std::vector<Finding> expected;
    std::string edition;
    const std::string first = medium("index_two_media.tsv", expected, edition);
    const std::string second = secondMedium(first, {{"<メディア番号>1</メディア番号>", "<メディア番号>2</メディア番号>"}});
    EXPECT_EQ(read({first, second}, kDesignClass, edition), 2) << logTail();
    EXPECT_EQ(thread.signalsOf(1125).size(), 1u) << "the second medium was asked for";
    EXPECT_EQ(records(), expected);
    EXPECT_EQ(indexFiles(), 1u);
}

TEST_F(IndexJob, TwoMediaWhoseIndexFilesDifferInAnotherElementAreReportedAsDifferent) {
    std::vector<Finding> expected;
    std::string edition;
    const std::string first = medium("index_two_media.tsv", expected, edition);
    const std::string second = secondMedium(first, {{"<メディア番号>1</メディア番号>", "<メディア番号>2</メディア番号>"},
                                                    {"<業務番号>A-1</業務番号>", "<業務番号>A-2</業務番号>"}});
    EXPECT_EQ(read({first, second}, kDesignClass, edition), 2) << logTail();
    EXPECT_EQ(thread.signalsOf(1125).size(), 1u) << "the second medium was asked for";
    expected.push_back(Finding{"", "", "エラー", "1枚目と2枚目の管理ファイル[INDEX_D.XML]の内容が異なります。"});
    EXPECT_EQ(records(), expected);
    // the first medium's copy stays the one index file
    EXPECT_EQ(indexFiles(), 1u);
}
