// The client reader's first level of a medium of the mini guideline: the pair check against a pair
// master of the test's own, the loading check of management files, and the client forms of the
// guideline notice and the guideline-record match.
#include "ReaderFixture.h"

#include <veskmoldo/VeskImageOperator.h>

#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <memory>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

class OpenVeskOperator : public VeskImageOperator {
public:
    using VeskImageOperator::isSpecRecordOf;
    using VeskImageOperator::outsideStandardNotice;
    using VeskImageOperator::VeskImageOperator;
    void setMedium(unsigned int medium) { m_mediaNum = medium; }
    std::list<IImageReadItem*>& children() { return m_children; }
};

// A pair record per (対象, データ, 表示); "-" as the only record writes a master that is not well formed.
void writePairs(const std::string& masterFolder, const std::vector<std::vector<std::string>>& records) {
    const bool broken = records.size() == 1 && records[0][0] == "-";
    std::string items;
    for (const auto& record : records) {
        if (broken) break;
        items += "<masteritem><対象>" + record[0] + "</対象><条件/><データ>" + record[1] + "</データ><表示>" + record[2] +
                 "</表示></masteritem>";
    }
    rz::test::writeFile(rz::join(masterFolder, "CONF/Vesk_PAIR.XML"),
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<CommonData><example><masteritem><対象/>"
                        "<条件/><データ/><表示/></masteritem></example><items>" +
                            (broken ? std::string("<masteritem>") : items) + "</items></CommonData>\r\n");
}

class VeskReading : public ReaderFixture {
protected:
    void TearDown() override {
        job.reset();
        ReaderFixture::TearDown();
    }

    void prepare(const std::vector<std::pair<std::string, std::string>>& extra = {}) {
        prepareMedium(extra);
        Properties& settings = workArea->getProperties();
        settings.setProperty("SpecKey", MasterItem(std::string(kSpecKey)));
        settings.setProperty("DataCheck", MasterItem(std::string("0")));
        if (hierarchy->getRoot() == nullptr) {
            hierarchy->appendChild(
                objects->create(ROROZ_TYPE{product, kDeliveryRoot, ROLE_ROOTFOLDER | ROLE_REGURATIONFOLDER}, 0),
                nullptr);
        }
        job.reset(new OpenVeskOperator(&settings));
    }

    int read() {
        job->setMedium(1);
        return job->buildChildren(job->children());
    }

    std::string productText() const { return std::to_string(product); }

    std::unique_ptr<OpenVeskOperator> job;
};

const char* const kMissingSub = "SUB_T.XMLがみつかりません、あるいは読込みに失敗しました。処理を中止します。";

}  // namespace

TEST_F(VeskReading, AMissingPartnerStopsTheMediumWithOneError) {
    // names in the master in another case than on the medium
    writePairs(masterFolder, {{productText(), "index_t.xml", "SUB_T.XML"}, {productText(), "INDEX_T.XML", "OTHER.XML"}});
    prepare();
    EXPECT_EQ(read(), 0);
    EXPECT_TRUE(job->children().empty());
    std::vector<Properties> records = checkRecords();
    ASSERT_EQ(records.size(), 1u) << "only the first missing partner is reported";
    EXPECT_EQ(records[0].getProperty("CheckType").toString(), "1");
    EXPECT_EQ(records[0].getProperty("評価").toString(), Evaluation::Error);
    EXPECT_EQ(records[0].getProperty("ファイル名").toString(), "SUB_T.XML");
    EXPECT_EQ(records[0].getProperty("メディア番号").toString(), "1");
    EXPECT_EQ(records[0].getProperty("メッセージ").toString(), kMissingSub);
    const auto lines = imageReadWith(kMissingSub);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].priority, PRIORITY_ERROR);
}

TEST_F(VeskReading, PairsOfNoneTargetOrAnotherProductLeaveTheReadingAsTheEngines) {
    const std::vector<std::vector<std::vector<std::string>>> masters = {
        {{"NoneTarget", "INDEX_T.XML", "SUB_T.XML"}},
        {{"4711", "INDEX_T.XML", "SUB_T.XML"}},
        {},
    };
    for (const auto& pairs : masters) {
        clearReading();
        writePairs(masterFolder, pairs);
        prepare();
        EXPECT_EQ(read(), 2) << pairs.size();
        EXPECT_EQ(readerShape(job->children()), "RD");
        EXPECT_TRUE(checkRecordsWith("みつかりません").empty());
    }
}

TEST_F(VeskReading, APresentPartnerPasses) {
    writePairs(masterFolder, {{productText(), "INDEX_T.XML", "index_t.xml"}});
    prepare();
    EXPECT_EQ(read(), 2);
    EXPECT_TRUE(checkRecords().empty());
}

TEST_F(VeskReading, AnUnreadablePairMasterStopsTheMediumAndSaysWhy) {
    const std::string message = "conf/Vesk_PAIR.XMLがみつかりません、あるいは読込みに失敗しました。処理を中止します。";
    for (const bool present : {false, true}) {
        clearReading();
        if (present) writePairs(masterFolder, {{"-"}});
        prepare();
        EXPECT_EQ(read(), 0) << present;
        auto records = checkRecordsWith(message);
        ASSERT_EQ(records.size(), 1u) << present;
        EXPECT_EQ(records[0].getProperty("評価").toString(), Evaluation::Error);
        EXPECT_EQ(imageReadWith(message).size(), 1u);
    }
}

TEST_F(VeskReading, AManagementFileThatDoesNotLoadIsReportedAndSkipped) {
    writePairs(masterFolder, {});
    const std::string broken =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE minidata SYSTEM \"INDEX_T.DTD\">\n"
        "<minidata DTD_version=\"01\">\n  <基礎情報>\n    <適用要領基準>小型試験要領202404</適用要領基準>\n"
        "  </基礎情報>\n";
    prepare({{"INDEX_T.XML", broken}});
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(readerShape(job->children()), "D") << "the rest of the medium is still read";
    const std::string message = "INDEX_T.XMLの読込みに失敗しました。INDEX_T.XMLは無効になります。";
    auto records = checkRecordsWith(message);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getProperty("CheckType").toString(), "1");
    EXPECT_EQ(records[0].getProperty("評価").toString(), Evaluation::Error);
    EXPECT_EQ(records[0].getProperty("ファイル名").toString(), "INDEX_T.XML");
    ASSERT_EQ(imageReadWith(message).size(), 1u);
    EXPECT_EQ(imageReadWith(message)[0].priority, PRIORITY_ERROR);
}

TEST_F(VeskReading, TheClientNoticeAndSpecRecordMatch) {
    writePairs(masterFolder, {});
    prepare();
    bool named = true;
    EXPECT_EQ(job->outsideStandardNotice("INDEX_T.XML", "要領X", named),
              "管理ファイル内で定義されている適用要領基準[要領X]が規定外のため、最新の要領(案)で読み込まれました。");
    EXPECT_FALSE(named);
    EXPECT_EQ(job->outsideStandardNotice("INDEX_T.XML", "", named),
              "管理ファイル内で定義されている適用要領基準が規定外のため、最新の要領(案)で読み込まれました。");

    SPEC_INFO wanted;
    wanted.fileName = "INDEX_T.XML";
    wanted.dtdFileName = "INDEX_T.DTD";
    wanted.specClass = "A/B/C";
    wanted.specKey = "KEY";
    wanted.controlName = "CTRL";
    wanted.ruleID = "1";
    wanted.baseName = "要領";
    EXPECT_TRUE(job->isSpecRecordOf(wanted, wanted));
    SPEC_INFO otherGuideline = wanted;
    otherGuideline.baseName = "別の要領";
    EXPECT_TRUE(job->isSpecRecordOf(otherGuideline, wanted)) << "the guideline name is not one of the six fields";
    std::vector<std::string SPEC_INFO::*> fields = {&SPEC_INFO::fileName,   &SPEC_INFO::dtdFileName,
                                                   &SPEC_INFO::specClass,  &SPEC_INFO::specKey,
                                                   &SPEC_INFO::controlName, &SPEC_INFO::ruleID};
    for (auto field : fields) {
        SPEC_INFO record = wanted;
        record.*field = "x" + record.*field;
        EXPECT_FALSE(job->isSpecRecordOf(record, wanted)) << record.*field;
    }
    SPEC_INFO lower = wanted;
    lower.fileName = "index_t.xml";
    EXPECT_FALSE(job->isSpecRecordOf(lower, wanted)) << "compared exactly";
}
