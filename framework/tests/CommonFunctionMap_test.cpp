#include <brume/BrumeException.h>
#include <garnox/CommonFunction.h>
#include <garnox/SchemaMaster.h>
#include <testkit/testkit.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <memory>
#include <string>

namespace {

// Specials 29 to 32 name the boundary items; 33 names an item that the document lacks, 34 one
// that holds an element instead of text.
const char* const kSchema = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <example><項目><項目名/><セクション/><スペシャル/></項目></example>
  <項目><項目名>西側境界座標経度</項目名><セクション>1</セクション><スペシャル>29</スペシャル></項目>
  <項目><項目名>東側境界座標経度</項目名><セクション>1</セクション><スペシャル>30</スペシャル></項目>
  <項目><項目名>北側境界座標緯度</項目名><セクション>1</セクション><スペシャル>31</スペシャル></項目>
  <項目><項目名>南側境界座標緯度</項目名><セクション>1</セクション><スペシャル>32</スペシャル></項目>
  <項目><項目名>欠けた要素</項目名><セクション>1</セクション><スペシャル>33</スペシャル></項目>
  <項目><項目名>境界座標情報</項目名><セクション>1</セクション><スペシャル>34</スペシャル></項目>
</SCHEMAMST>
)";

const char* const kIndex = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<constdata>
  <基礎情報>
    <境界座標情報><西側境界座標経度>1393000</西側境界座標経度><東側境界座標経度>1394500</東側境界座標経度>
      <北側境界座標緯度>354000</北側境界座標緯度><南側境界座標緯度></南側境界座標緯度></境界座標情報>
  </基礎情報>
  <西側境界座標経度>1200000</西側境界座標経度>
</constdata>
)";

class CommonFunctionMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string folder = rz::test::makeTempDir("map");
        rz::test::writeFile(folder + "/SCHEMAMST.XML", kSchema);
        rz::test::writeFile(folder + "/INDEX_C.XML", kIndex);
        master = std::make_unique<SchemaMaster>(MASTER_TYPE{4003, 101});
        ASSERT_TRUE(master->load(folder + "/SCHEMAMST.XML", true));
        document.reset(XmlDocumentFactory::createDocument());
        ASSERT_TRUE(document->load(folder + "/INDEX_C.XML", false));
    }

    std::unique_ptr<SchemaMaster> master;
    std::unique_ptr<XmlDOMDocument> document;
};

}  // namespace

TEST_F(CommonFunctionMapTest, CoordinateOfTheFirstElementTheSchemaNames) {
    const struct {
        unsigned int special;
        const char* expected;
    } cases[] = {
        {29, "1393000"},  // the first of two elements counts
        {30, "1394500"},
        {31, "354000"},
        {32, ""},  // no text
        {33, ""},  // no such element
        {34, ""},  // an element's first child is an element
        {35, ""},  // no schema record
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonFunction::getCoordinate(master.get(), document.get(), c.special), std::string(c.expected))
            << c.special;
    }
}

TEST_F(CommonFunctionMapTest, CoordinateNeedsALoadedSchemaMaster) {
    EXPECT_THROW(CommonFunction::getCoordinate(nullptr, document.get(), 29), BrumeException);
    SchemaMaster unloaded(MASTER_TYPE{4003, 101});
    EXPECT_THROW(CommonFunction::getCoordinate(&unloaded, document.get(), 29), BrumeException);
    EXPECT_EQ(CommonFunction::getCoordinate(master.get(), nullptr, 29), "");
}
