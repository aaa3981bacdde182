#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <garnox/ViewDefMasterOperator.h>
#include <testkit/testkit.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<IMaster> loadView(const std::string& content, unsigned int masterNo) {
    const std::string path = rz::test::makeTempDir("view") + "/VIEWDEF.XML";
    rz::test::writeFile(path, content);
    auto master = std::make_unique<IMaster>(MASTER_TYPE{0, masterNo});
    EXPECT_TRUE(master->load(path, true));
    return master;
}

const char* const kView = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<viewdef>
  <example><nodedata><nodeid/><パス/><名称/><Node種類/><WndType/><RorozID/><基準項目名/><基準データ/></nodedata></example>
  <nodes>
    <nodedata><nodeid>1</nodeid><パス>/写真</パス><名称>写真</名称><Node種類>2</Node種類><RorozID>30</RorozID></nodedata>
    <nodedata><nodeid>2</nodeid><パス>/写真/工種</パス><基準項目名>工種</基準項目名><基準データ>土工</基準データ></nodedata>
  </nodes>
</viewdef>
)";

}  // namespace

TEST(ViewDefMasterOperator, ReadsNodeRecordsOfAnyMasterNumber) {
    auto master = loadView(kView, 130);
    ViewDefMasterOperator op(master.get(), false);
    ASSERT_TRUE(op.initData());
    ASSERT_EQ(op.getCount(), 2u);
    MasterData first = op.indexOf(1);
    EXPECT_EQ(first.getParam(ViewDefMasterOperator::VDM_PATH).toString(), "/写真");
    EXPECT_EQ(first.getParam(ViewDefMasterOperator::VDM_NODE_KIND).toUInt(), 2u);
    EXPECT_EQ(first.getParam(ViewDefMasterOperator::VDM_DENNOID).toUInt(), 30u);
    MasterData second = op.indexOf(2);
    EXPECT_EQ(second.getParam(ViewDefMasterOperator::VDM_BASE_ELM).toString(), "工種");
    EXPECT_EQ(second.getParam(ViewDefMasterOperator::VDM_BASE_DATA).toString(), "土工");
    EXPECT_EQ(second.getParam(ViewDefMasterOperator::VDM_NAME).toString(), "");
}

TEST(ViewDefMasterOperator, OtherRecordsAndASecondWriterAreRefused) {
    auto other = loadView("<?xml version=\"1.0\"?><root><example><work/></example><work/></root>", 4);
    ViewDefMasterOperator none(other.get(), false);
    EXPECT_FALSE(none.initData());

    auto master = loadView(kView, 131);
    ViewDefMasterOperator writer(master.get(), true);
    EXPECT_THROW(ViewDefMasterOperator(master.get(), true), BrumeException);
    ViewDefMasterOperator reader(master.get(), false);
    EXPECT_TRUE(reader.initData());
    EXPECT_THROW(ViewDefMasterOperator(nullptr, false), BrumeException);
}
