// The register operators of a data folder's contents: which names are exchange-data DTDs, the
// object a test folder relates to (named like the folder up to its first "."), the test folder's
// path relative to its medium from the work copy and from the medium, and graphs and sketches
// placed below the test folder registered last.
#include "SoilFixture.h"

#include <pedrela/DataFolderRegisterOperator.h>
#include <pedrela/GraphFileRegisterOperator.h>
#include <pedrela/TSFolderRegisterOperator.h>

#include <moldo/RuleImpl.h>

#include <moldo/FileRegisterItem.h>
#include <moldo/IImageReadItem.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>

#include <win32/path.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace pa = mlit_doboku_kouji_BORING_TEST_H15_07;

class FolderProbe : public pa::DataFolderRegisterOperator {
public:
    using pa::DataFolderRegisterOperator::DataFolderRegisterOperator;
    using pa::DataFolderRegisterOperator::isDataExDTDFile;
};

class RecordProbe : public pa::DataFolderRegisterOperator {
public:
    using pa::DataFolderRegisterOperator::DataFolderRegisterOperator;
    using pa::DataFolderRegisterOperator::getPath;
    void createdAt(TreeNode* node) { m_createNode = node; }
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

class SoilRegistration : public soil_test::SoilFixture {
protected:
    // What the record of the data folder BRG0001 queues, as the file name of each operator's path
    // and its kind; `items` the number of items queued.
    std::vector<std::pair<std::string, unsigned int>> registerRecord(const std::string& tests, size_t& items) {
        IRoroz* folder = dataFolder(soil_test::folderRecord("BRG0001", soil_test::Place(), "", tests), "BRG0001");
        RecordProbe op(folder->getTreeMainRef(), soil, nullptr);
        op.createdAt(folder->getTreeMainRef());
        op.setMediaNum(1);
        Xcs270XmlNode record = builder->document()->getDocument().getDocumentElement();
        op.setXmlNode(record);
        std::list<IImageReadItem*> children;
        op.createChildren(nullptr, children);
        items = children.size();
        std::vector<std::pair<std::string, unsigned int>> queued;
        for (IImageReadItem* item : children) {
            if (auto* registering = dynamic_cast<FileRegisterItem*>(item)) {
                FileRegisterOperator* queuedOp = registering->getOperator();
                queued.emplace_back(rz::fileName(queuedOp->getPath()), queuedOp->getRorozID());
            }
            delete item;
        }
        return queued;
    }
};

std::string test(const std::string& sheet, const std::string& more = "") {
    return "<各種試験情報><電子データシートファイル名>" + sheet + "</電子データシートファイル名>" + more + "</各種試験情報>";
}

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

TEST_F(SoilRegistration, ARecordGivesTestPicItsSheetsAndTheTestFoldersTheWorkAreaHolds) {
    entry("BORING/TEST/BRG0001/");
    entry("BORING/TEST/BRG0001/T01/");
    entry("BORING/TEST/BRG0001/T01.XML");
    const std::string unknown = "ファイル名称不明";
    const struct {
        std::string tests;
        std::vector<std::pair<std::string, unsigned int>> queued;
    } cases[] = {
        {test("T01.XML") + test("T02.PDF"), {{"TESTPIC", 5038}, {"T01.XML", 5019}, {"T01", 5033}, {"T02.PDF", 5019}}},
        {test("T01.PDF|T01.XML"), {{"TESTPIC", 5038}, {"T01.PDF|T01.XML", 5019}, {"T01", 5033}}},
        // three parts are one name, which names no folder of the work area
        {test("A|B|T01.XML"), {{"TESTPIC", 5038}, {"A|B|T01.XML", 5019}}},
        {test("T01"), {{"TESTPIC", 5038}, {"T01", 5019}, {"T01", 5033}}},
        // a name reaching outside the data folder is no test folder's
        {test("../T01"), {{"TESTPIC", 5038}, {unknown, 5019}}},
    };
    for (const auto& c : cases) {
        size_t items = 0;
        EXPECT_EQ(registerRecord(c.tests, items), c.queued) << c.tests;
        // "DataCheck" is off: no check items
        EXPECT_EQ(items, c.queued.size()) << c.tests;
    }
}

TEST_F(SoilRegistration, FilesNamedInTheListLieInTheirDataFolderOrItsTestPic) {
    entry("BORING/TEST/BRG0001/");
    entry("BORING/TEST/BRG0001/T01.XML");
    entry("BORING/TEST/BRG0001/TESTPIC/P01.JPG");
    IRoroz* folder = dataFolder(soil_test::folderRecord("BRG0001", soil_test::Place(), "",
                                                        "<各種試験情報><データシート交換用データファイル名>t01.xml</データシート交換用データファイル名>"
                                                        "<データシート交換用データファイル名>../X.XML</データシート交換用データファイル名>"
                                                        "<データシート交換用データファイル名/>"
                                                        "<試料供試体写真情報><デジタル試料供試体写真ファイル名>P01.JPG</デジタル試料供試体写真ファイル名>"
                                                        "</試料供試体写真情報></各種試験情報>"),
                                "BRG0001");
    RecordProbe op(folder->getTreeMainRef(), soil, nullptr);
    op.setMediaNum(1);
    Xcs270XmlNodeList names = builder->document()->getDocument().getElementsByTagName("データシート交換用データファイル名");
    const std::string data = rz::join(workDisk(), "BORING/TEST/BRG0001");
    EXPECT_EQ(op.getPath(5032, names.item(0)), rz::join(data, "T01.XML"));
    // not a plain name, or none: the would-be path of an unknown file in the data folder
    EXPECT_EQ(op.getPath(5032, names.item(1)), rz::upperPath(rz::join(data, "ファイル名称不明")));
    EXPECT_EQ(op.getPath(5032, names.item(2)), rz::upperPath(rz::join(data, "ファイル名称不明")));
    Xcs270XmlNodeList photos = builder->document()->getDocument().getElementsByTagName("デジタル試料供試体写真ファイル名");
    EXPECT_EQ(op.getPath(5039, photos.item(0)), rz::join(data, "TESTPIC/P01.JPG"));
}
