// Media written from the tables of tables/ by the sample-media library, their index file read for
// the pack's rule and checked by its check driver: the check log holds exactly the findings that
// the table lists.
#include "IndexPackFixture.h"

#include <ostraa/Rule.h>
#include <ostrab/Rule.h>
#include <ostrac/Rule.h>
#include <ostrad/Rule.h>

#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>

#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <brume/MasterItem.h>

#include <win32/path.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace ostra_test;

namespace {

class IndexMedia : public IndexPackFixture {
protected:
    // The table's medium checked by the rule (the edition's own when none is given).
    void expectTableFindings(const std::string& table, RuleImpl* rule = nullptr,
                             const std::vector<unsigned int>& ids = {0, 4, 5}) {
        SCOPED_TRACE(table);
        std::vector<Finding> expected;
        IRoroz* index = indexFromTable(table, expected, rule);
        ASSERT_NE(index, nullptr);
        if (rule == nullptr) rule = loadIndexRule(editionOf(table));
        EXPECT_TRUE(runChecks(rule, index, ids));
        EXPECT_EQ(takeFindings(), expected);
    }
    static std::string editionOf(const std::string& table) {
        const std::string text = rz::test::readFile(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/" + table);
        const size_t at = text.find("edition\t");
        return text.substr(at + 8, 6);
    }
};

}  // namespace

TEST_F(IndexMedia, RiverSystemAndRouteCodesUnderA) { expectTableFindings("index_src_codes.tsv"); }

TEST_F(IndexMedia, HarbourCodesUnderAWhenTheWorkAreaAsksForThem) {
    // nothing in the system sets it: present, of any value, it switches the code test
    workArea->getProperties().setProperty("KOUWAN_CHECK", MasterItem(std::string("0")));
    expectTableFindings("index_kouwan.tsv", nullptr, {5});
}

TEST_F(IndexMedia, FreeTextIsExemptFromTheCharacterTestsUnderAAndDOnly) {
    for (const char* table :
         {"index_special_exempt_h13_08.tsv", "index_special_exempt_h16_06.tsv", "index_special_exempt_h20_05.tsv"}) {
        expectTableFindings(table);
        rules->reInitialize();
    }
}

TEST_F(IndexMedia, TheFarmMachineryEditionRequiresTheBankLineCodeWithARiverCode) {
    const std::string farm = "農林水産省/機械設備工事/設計";
    addSpecClass("農林水産省", "機械設備工事", "設計", "H26_03", "業務管理", "OstraD.dll", "H20_05");
    workArea->getProperties().setProperty("SpecClass", MasterItem(farm));
    RuleImpl* rule = loadIndexRule("H26_03", farm, "業務管理");
    ASSERT_NE(rule, nullptr);
    expectTableFindings("index_farm_h26.tsv", rule);
}

TEST_F(IndexMedia, UnderTheDesignClassTheFarmMediumIsTheEnginesAlone) {
    std::vector<Finding> expected;
    IRoroz* index = indexFromTable("index_farm_h26.tsv", expected);
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(runChecks(loadIndexRule("H20_05"), index));
    EXPECT_TRUE(takeFindings().empty());
}

TEST_F(IndexMedia, TheClientPackChecksNothingOfAFileItsPairMasterExempts) {
    addSpecClass("発注者", "土木", "設計", "H19_04", "INDEX_D.XML", "OstraC.dll", "H16_06");
    RuleImpl* rule = loadIndexRule("H19_04", "発注者/土木/設計", "INDEX_D.XML");
    ASSERT_NE(rule, nullptr);
    expectTableFindings("index_vesk_none.tsv", rule);

    rz::test::writeFile(rz::join(masterFolder, "CONF/Vesk_PAIR.XML"),
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<CommonData><example><masteritem><対象/>"
                        "<条件/><データ/><表示/></masteritem></example><items><masteritem><対象>NoneTarget</対象>"
                        "<条件>INDEX_D.XML</条件><データ>1</データ><表示/></masteritem></items></CommonData>\r\n");
    std::vector<Finding> listed;
    IRoroz* index = indexFromTable("index_vesk_none.tsv", listed, rule);
    ASSERT_NE(index, nullptr);
    events.clear();
    EXPECT_TRUE(runChecks(rule, index));
    EXPECT_TRUE(takeEvents().empty());
}
