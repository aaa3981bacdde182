#include <brume/BrumeException.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <testkit/testkit.h>

#include <quenta/XmlDOMDocument.h>

#include <memory>
#include <string>

namespace {

const char* const kHeaderMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <NAME>INDE_D04.DTD</NAME>
  <VERSION>4.0</VERSION>
  <VERSIONDATA>平成22年9月</VERSIONDATA>
  <COMMENT>工事完成図書</COMMENT>
  <DATE>2010/09/01</DATE>
  <XMLNAME>INDEX_D.XML</XMLNAME>
  <XSLNAME>INDE_D04.XSL</XSLNAME>
  <example><項目><項目名/></項目></example>
  <項目><項目名>工事管理ファイル</項目名></項目>
</SCHEMAMST>
)";

const char* const kOtherMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<SCHEMAMST>
  <NAME>PHOTO05.DTD</NAME>
  <VERSION>5.0</VERSION>
  <COMMENT>写真</COMMENT>
  <XSLNAME>PHOTO05.XSL</XSLNAME>
  <example><項目><項目名/></項目></example>
  <項目><項目名>写真情報</項目名></項目>
</SCHEMAMST>
)";

struct Fixture {
    std::string folder;
    std::string path;
};

Fixture writeMaster(const char* content, const std::string& fileName = "SCHEMAMST.XML") {
    Fixture f;
    f.folder = rz::test::makeTempDir("schemamst");
    f.path = f.folder + "/" + fileName;
    rz::test::writeFile(f.path, content);
    return f;
}

std::string firstItemName(SchemaMaster& master) {
    SchemaMasterOperator op(&master, false);
    if (!op.initData()) return "(none)";
    return op.getFirstElement().getParam(SchemaMasterOperator::SCM_NAME).toString();
}

}  // namespace

TEST(SchemaMaster, HeaderValuesChangeInMemoryUntilUpdated) {
    const Fixture f = writeMaster(kHeaderMaster);
    SchemaMaster master(MASTER_TYPE{4003, MASTER_SCHEMA}, "SPEC");
    ASSERT_TRUE(master.load(f.path, true));
    EXPECT_EQ(master.getSchemaName(), "INDE_D04.DTD");
    EXPECT_EQ(master.getVerNo(), "4.0");
    EXPECT_EQ(master.getVerData(), "平成22年9月");
    EXPECT_EQ(master.getComment(), "工事完成図書");
    EXPECT_EQ(master.getDate(), "2010/09/01");
    EXPECT_EQ(master.getXMLName(), "INDEX_D.XML");
    EXPECT_EQ(master.getXSLName(), "INDE_D04.XSL");
    EXPECT_EQ(master.getPreviewXSLName(), "");

    master.setComment("変更後");
    master.setPreviewXSLName("PREVIEW.XSL");
    EXPECT_EQ(master.getComment(), "変更後");
    EXPECT_EQ(master.getPreviewXSLName(), "PREVIEW.XSL");

    SchemaMaster reread(MASTER_TYPE{4003, MASTER_SCHEMA});
    ASSERT_TRUE(reread.load(f.path, true));
    EXPECT_EQ(reread.getComment(), "工事完成図書");
    EXPECT_EQ(reread.getPreviewXSLName(), "");

    ASSERT_TRUE(master.updateSchema());
    ASSERT_TRUE(reread.load(f.path, true));
    EXPECT_EQ(reread.getComment(), "変更後");
    EXPECT_EQ(reread.getPreviewXSLName(), "PREVIEW.XSL");
    EXPECT_EQ(reread.getSchemaName(), "INDE_D04.DTD");
    EXPECT_EQ(firstItemName(reread), "工事管理ファイル");
}

TEST(SchemaMaster, FilesBesideTheMaster) {
    const Fixture f = writeMaster(kHeaderMaster);
    SchemaMaster master(MASTER_TYPE{4003, MASTER_SCHEMA});
    ASSERT_TRUE(master.load(f.path, true));
    EXPECT_TRUE(master.existMstFile());
    EXPECT_FALSE(master.existXSLFile());
    EXPECT_FALSE(master.existSchemaFile());

    rz::test::writeFile(f.folder + "/INDE_D04.XSL", "<xsl/>");
    rz::test::writeFile(f.folder + "/INDE_D04.DTD", "<!ELEMENT a EMPTY>");
    EXPECT_TRUE(master.existXSLFile());
    EXPECT_TRUE(master.existSchemaFile());

    // An empty name names no file, not the master's folder.
    master.setXSLName("");
    EXPECT_FALSE(master.existXSLFile());

    // Loaded without keeping its path, the master knows no file of its own.
    SchemaMaster pathless(MASTER_TYPE{4003, MASTER_SCHEMA});
    ASSERT_TRUE(pathless.load(f.path, false));
    EXPECT_FALSE(pathless.existMstFile());
    EXPECT_FALSE(pathless.updateSchema());
}

TEST(SchemaMaster, MasterFileNameIsRemovedOnlyInItsExactCase) {
    const Fixture f = writeMaster(kHeaderMaster, "schemamst.xml");
    SchemaMaster master(MASTER_TYPE{4003, MASTER_SCHEMA});
    ASSERT_TRUE(master.load(f.path, true));
    rz::test::writeFile(f.folder + "/INDE_D04.XSL", "<xsl/>");
    EXPECT_FALSE(master.existXSLFile());
    // The name is looked for directly after the whole path.
    rz::test::writeFile(f.path + "INDE_D04.XSL", "<xsl/>");
    EXPECT_TRUE(master.existXSLFile());
}

TEST(SchemaMaster, WithoutDocument) {
    SchemaMaster master(MASTER_TYPE{4003, MASTER_SCHEMA});
    EXPECT_FALSE(master.existMstFile());
    EXPECT_FALSE(master.updateSchema());
    EXPECT_THROW(master.getComment(), BrumeException);
    EXPECT_THROW(master.setComment("x"), BrumeException);
    EXPECT_THROW(master.existXSLFile(), BrumeException);
    EXPECT_THROW(master.getSchemadata(), BrumeException);

    SchemaMaster broken(MASTER_TYPE{4003, MASTER_SCHEMA});
    const Fixture f = writeMaster("<SCHEMAMST><unclosed></SCHEMAMST>");
    EXPECT_FALSE(broken.load(f.path, true));
    EXPECT_THROW(broken.getSchemaName(), BrumeException);
}

TEST(SchemaMaster, AssignmentTakesTheDocumentWithThePath) {
    const Fixture mine = writeMaster(kHeaderMaster);
    const Fixture theirs = writeMaster(kOtherMaster);
    const std::string mineBefore = rz::test::readFile(mine.path);

    SchemaMaster target(MASTER_TYPE{4003, MASTER_SCHEMA});
    ASSERT_TRUE(target.load(mine.path, true));
    {
        SchemaMaster source(MASTER_TYPE{4003, MASTER_SCHEMA}, "PHOTO");
        ASSERT_TRUE(source.load(theirs.path, true));
        target = source;
    }
    EXPECT_EQ(target.getPath(), theirs.path);
    EXPECT_EQ(target.getComment(), "写真");
    EXPECT_EQ(target.getVerNo(), "5.0");
    EXPECT_EQ(target.getXSLName(), "PHOTO05.XSL");
    EXPECT_EQ(target.getXMLName(), "");
    EXPECT_EQ(firstItemName(target), "写真情報");

    // Saving writes the assigned document to its own file; the former file stays as it was.
    target.setDate("2024/01/01");
    ASSERT_TRUE(target.updateSchema());
    EXPECT_EQ(rz::test::readFile(mine.path), mineBefore);
    SchemaMaster reread(MASTER_TYPE{4003, MASTER_SCHEMA});
    ASSERT_TRUE(reread.load(theirs.path, true));
    EXPECT_EQ(reread.getDate(), "2024/01/01");
    EXPECT_EQ(reread.getSchemaName(), "PHOTO05.DTD");
    EXPECT_EQ(firstItemName(reread), "写真情報");
}
