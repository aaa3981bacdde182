// PDF check settings and the ownership relations between kinds of delivery objects.
#include "ProductMasterFixture.h"

#include <garnox/PDFSettingMasterOperator.h>
#include <garnox/RelateMasterOperator.h>

#include <brume/BrumeException.h>

#include <string>
#include <vector>

using garnox_test::loadMaster;

namespace {

std::unique_ptr<IMaster> pdfMaster(const std::string& records) {
    return loadMaster(40, "<pdf><example><masteritem><対象/><データ/></masteritem></example>" + records + "</pdf>");
}

std::string item(const char* key, const char* data) {
    return std::string("<masteritem><対象>") + key + "</対象><データ>" + data + "</データ></masteritem>";
}

}  // namespace

TEST(GarnoxPDFSettingMaster, SwitchesAndSizeLimit) {
    auto master = pdfMaster(item("PDF_SIZE_CHECK", "01") + item("PDF_SIZE", "2048") + item("PDF_BOOKMARK_CHECK", "2") +
                            item("PDF_FONT_CHECK", "") + item("PDF_YOUSHISIZE_CHECK", "1") +
                            item("PDF_YOUSHISIZE_CHECK", "0") + item("pdf_font_check", "1"));
    PDFSettingMasterOperator op(master.get(), false);
    EXPECT_THROW(op.isPDFSizeCheck(), BrumeException);
    ASSERT_TRUE(op.initData());
    EXPECT_TRUE(op.isPDFSizeCheck());
    EXPECT_FALSE(op.isPDFBookMarkCheck());
    EXPECT_FALSE(op.isPDFFontCheck());
    EXPECT_TRUE(op.isPDFYoushiSizeCheck());
    EXPECT_EQ(op.getPDFSizeCheck(), 2048u);

    auto bare = pdfMaster(item("PDF_SIZE ", "10"));
    PDFSettingMasterOperator none(bare.get(), false);
    ASSERT_TRUE(none.initData());
    EXPECT_FALSE(none.isPDFSizeCheck());
    EXPECT_FALSE(none.isPDFYoushiSizeCheck());
    EXPECT_THROW(none.getPDFSizeCheck(), BrumeException);
}

namespace {

// 1 owns 2 (max 3) and 3 (no max), lists 0, "x" and itself; 2 owns 3; 4 lists 3 twice; 5 is alone.
const char* const kStructMaster = R"(<struct>
  <example><roroz_object><rorozID/><relateID/></roroz_object></example>
  <roroz_object><rorozID>1</rorozID><relateID max="3">2</relateID><relateID>0</relateID><relateID>x</relateID>
    <relateID>3</relateID><relateID max="9">1</relateID></roroz_object>
  <roroz_object><rorozID>2</rorozID><relateID max="5">3</relateID></roroz_object>
  <roroz_object><rorozID>4</rorozID><relateID>3</relateID><relateID max="1">3</relateID></roroz_object>
  <roroz_object><rorozID>5</rorozID></roroz_object>
</struct>)";

}  // namespace

TEST(GarnoxRelateMaster, OwnersAndSubordinates) {
    auto master = loadMaster(102, kStructMaster);
    RelateMasterOperator op(master.get());
    EXPECT_FALSE(op.isEditable());
    ASSERT_TRUE(op.initData());

    using R = RelateMasterOperator;
    struct Case {
        unsigned int id;
        R::RELATE_TYPE type;
        std::vector<unsigned int> expected;
    };
    const Case lists[] = {
        {1, R::RELATE_OWNER, {2, 3, 1}}, {1, R::RELATE_SUB, {}},     {3, R::RELATE_SUB, {1, 2, 4}},
        {2, R::RELATE_SUB, {1}},         {5, R::RELATE_OWNER, {}},   {9, R::RELATE_OWNER, {}},
        {9, R::RELATE_SUB, {}},          {1, R::RELATE_NONE, {}},
    };
    for (const Case& c : lists) {
        std::vector<unsigned int> ids{77};
        EXPECT_EQ(op.getRelateList(c.id, c.type, ids), c.expected.size()) << c.id << "/" << c.type;
        EXPECT_EQ(ids, c.expected) << c.id << "/" << c.type;
    }

    EXPECT_EQ(op.isOwner(1), R::RELATE_OWNER);
    EXPECT_EQ(op.isOwner(2), R::RELATE_OWNER);
    EXPECT_EQ(op.isOwner(5), R::RELATE_NONE);
    EXPECT_EQ(op.isOwner(9), R::RELATE_NONE);
    // 3 has no record, so nothing is said about it
    EXPECT_EQ(op.isOwner(3), R::RELATE_NONE);

    EXPECT_EQ(op.isOwnerOrSub(2, 1), R::RELATE_OWNER);
    EXPECT_EQ(op.isOwnerOrSub(1, 2), R::RELATE_SUB);
    EXPECT_EQ(op.isOwnerOrSub(1, 4), R::RELATE_NONE);
    EXPECT_EQ(op.isOwnerOrSub(3, 1), R::RELATE_NONE);

    const struct {
        unsigned int id, related, max;
    } maxima[] = {{1, 2, 3}, {1, 3, 0}, {1, 1, 9}, {2, 3, 5}, {4, 3, 0}, {1, 7, 0}, {9, 1, 0}};
    for (const auto& m : maxima) EXPECT_EQ(op.getRelateMax(m.id, m.related), m.max) << m.id << "->" << m.related;
}
