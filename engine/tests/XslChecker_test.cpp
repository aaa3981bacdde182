// The stylesheet checker (check id 14) on management files made in the tests: a missing, a wrong
// and a right reference, and the XSL file looked for in the medium image's root or in a folder.
#include "CheckerFixture.h"

#include <moldo/XslChecker.h>

#include <brume/BrumeException.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>

#include <string>
#include <vector>

using namespace moldo_test;

namespace {

const char* const kXsl = "XSLチェック";

class MoldoXslChecker : public CheckerFixture {
protected:
    void SetUp() override {
        CheckerFixture::SetUp();
        image = rz::test::makeTempDir("image");
        workArea->getProperties().setProperty("ImagePath", MasterItem(image));
        rz::test::writeFile(rz::join(image, "INDEX_T.XSL"), "<xsl/>");
        // The medium's own spelling: found without regard to case.
        ASSERT_TRUE(rz::createFolderTree(rz::join(image, "Style")));
        rz::test::writeFile(rz::join(image, "Style/index_t.xsl"), "<xsl/>");
    }

    // A management file (kind 1202) that names the stylesheet, or none.
    IRoroz* managementFile(const std::string& stylesheet, unsigned int kind = kIndexFile) {
        const std::string reference =
            stylesheet.empty() ? std::string() : "<?xml-stylesheet type=\"text/xsl\" href=\"" + stylesheet + "\"?>\r\n";
        return builder->makeRecord(kind, reference + "<minidata/>", ROLE_CONTROLFILE, 1);
    }

    static Finding finding(const char* number) { return Finding{"", "", Evaluation::Error, messageOf(kXsl, number)}; }

    std::string image;
};

}  // namespace

TEST_F(MoldoXslChecker, ReferenceNameAndFile) {
    const Row root{{"パス", ""}};
    const Row folder{{"パス", "STYLE"}};
    const Row missing{{"パス", "OTHER\\SUB"}};
    struct Case {
        const char* name;
        std::string stylesheet;
        std::vector<Row> rows;
        std::vector<Finding> expected;
    };
    const Case cases[] = {
        {"in the root", "INDEX_T.XSL", {root}, {}},
        {"differs in case only", "index_t.Xsl", {root}, {}},
        {"in a folder", "INDEX_T.XSL", {folder}, {}},
        {"not in the folder", "INDEX_T.XSL", {missing}, {finding("3")}},
        {"another stylesheet", "OTHER.XSL", {root, folder}, {finding("2"), finding("2")}},
        {"no reference", "", {root}, {finding("1")}},
        {"a row with a type", "", {{{"チェックタイプ", "1"}}}, {}},
        {"a row of another kind", "", {{{"チェック対象", "9999"}}}, {}},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings;
        EXPECT_TRUE(runChecker<XslChecker>(indexRule, managementFile(c.stylesheet), c.rows, findings)) << c.name;
        EXPECT_EQ(findings, c.expected) << c.name;
    }
}

TEST_F(MoldoXslChecker, WhatTheCheckNeedsEndsIt) {
    std::vector<Finding> findings;
    // Without a schema master a missing reference is still reported; a reference is not checked.
    EXPECT_TRUE(runChecker<XslChecker>(indexRule, managementFile("", 9999), {{}}, findings));
    EXPECT_EQ(findings, (std::vector<Finding>{finding("1")}));
    EXPECT_FALSE(runChecker<XslChecker>(indexRule, managementFile("INDEX_T.XSL", 9999), {{}, {}}, findings));
    EXPECT_TRUE(findings.empty());
    // Without XML data the check ends at once.
    IRoroz* file = objects->create(ROROZ_TYPE{product, kIndexFile, ROLE_REALFILE}, 0);
    EXPECT_FALSE(runChecker<XslChecker>(indexRule, file, {{}}, findings));
    IRoroz* loose = objects->create(ROROZ_TYPE{product, kIndexFile, ROLE_XMLDATA}, 0);
    EXPECT_FALSE(runChecker<XslChecker>(indexRule, loose, {{}}, findings));
    EXPECT_TRUE(findings.empty());
    // The file's place comes from the work area, which must be there.
    CoreMain::getInstance()->appendManager(workArea->getType(), nullptr);
    EXPECT_THROW(runChecker<XslChecker>(indexRule, managementFile("INDEX_T.XSL"), {{}}, findings), BrumeException);
    CoreMain::getInstance()->appendManager(workArea->getType(), workArea);
}
