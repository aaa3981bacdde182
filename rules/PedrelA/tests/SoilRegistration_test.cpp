// The register operators of a data folder's contents: which names are exchange-data DTDs, the
// object a test folder relates to (named like the folder up to its first "."), the test folder's
// path relative to its medium from the work copy and from the medium, and graphs and sketches
// placed below the test folder registered last.
#include "SoilFixture.h"

#include <pedrela/DataFolderRegisterOperator.h>
#include <pedrela/GraphFileRegisterOperator.h>
#include <pedrela/TSFolderRegisterOperator.h>

#include <moldo/RuleImpl.h>

#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>

#include <win32/path.h>

#include <string>

namespace {

namespace pa = mlit_doboku_kouji_BORING_TEST_H15_07;

class FolderProbe : public pa::DataFolderRegisterOperator {
public:
    using pa::DataFolderRegisterOperator::DataFolderRegisterOperator;
    using pa::DataFolderRegisterOperator::isDataExDTDFile;
};

class TestFolderProbe : public pa::TSFolderRegisterOperator {
public:
    using pa::TSFolderRegisterOperator::TSFolderRegisterOperator;
    using pa::TSFolderRegisterOperator::getAcceptorIRoroz;
    std::string relative() {
        Xcs270XmlNode none;
        return makeParentTSFolderPath(none);
    }
};

class GraphProbe : public pa::GraphFileRegisterOperator {
public:
    using pa::GraphFileRegisterOperator::GraphFileRegisterOperator;
    using pa::GraphFileRegisterOperator::getNode;
};

class SoilRegistration : public soil_test::SoilFixture {};

}  // namespace

TEST_F(SoilRegistration, ExchangeDataDtdNames) {
    FolderProbe op(nullptr, soil, nullptr);
    const struct {
        const char* name;
        bool dtd;
    } cases[] = {
        {"A1234567.DTD", true}, {"b_______.dtd", true}, {"B0521___.DTD", true}, {"A1234567", true}, {"A1234567.X.DTD", false},
        {"A123456.DTD", false}, {"C1234567.DTD", false}, {"A12345X7.DTD", false}, {"t_ind_01.dtd", false},
        {"A12345678.DTD", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(op.isDataExDTDFile(c.name), c.dtd) << c.name;
}

TEST_F(SoilRegistration, ATestFolderRelatesToTheObjectNamedLikeIt) {
    IRoroz* folder = dataFolder(soil_test::folderRecord("BRG0001"), "BRG0001");
    TreeNode* node = folder->getTreeMainRef();
    object(5019, ROLE_REALFILE, "AT01.XML", node);
    IRoroz* sheet = object(5019, ROLE_REALFILE, "t01.pdf", node);
    object(5019, ROLE_REALFILE, "T01.XML", node);
    TestFolderProbe op(node, soil, nullptr);
    op.setPath(rz::join(workDisk(), "BORING/TEST/BRG0001/T01"));
    EXPECT_EQ(op.getAcceptorIRoroz(nullptr, 5019), sheet);
    op.setPath(rz::join(workDisk(), "BORING/TEST/BRG0001/T02"));
    EXPECT_EQ(op.getAcceptorIRoroz(nullptr, 5019), nullptr);
    EXPECT_EQ(op.getAcceptorIRoroz(nullptr, 0), nullptr);
}

TEST_F(SoilRegistration, ATestFoldersPathBelowItsMedium) {
    TestFolderProbe op(root(), soil, nullptr);
    op.setMediaNum(1);
    op.setPath(rz::join(workDisk(), "BORING/TEST/F01/T01"));
    EXPECT_EQ(op.relative(), "BORING/TEST/F01/T01");
    // in data-check mode the path is the medium's own, as the work area lists it
    const std::string image = rz::test::makeTempDir("image");
    workArea->getProperties().setProperty("ImagePath", MasterItem(image));
    op.setPath(rz::upperPath(rz::join(image, "BORING/TEST/F01/T01")));
    EXPECT_EQ(op.relative(), "BORING/TEST/F01/T01");
}

TEST_F(SoilRegistration, GraphsAndSketchesHangBelowTheTestFolderRegisteredLast) {
    IRoroz* folder = dataFolder(soil_test::folderRecord("BRG0001"), "BRG0001");
    TreeNode* node = folder->getTreeMainRef();
    object(5033, ROLE_FOLDER, "T01", node);
    IRoroz* last = object(5033, ROLE_FOLDER, "T02", node);
    GraphProbe op(node, soil, nullptr);
    EXPECT_EQ(op.getNode(5033), last->getTreeMainRef());
    EXPECT_EQ(op.getNode(5038), nullptr);
}
