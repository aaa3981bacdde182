// File registration on a small tree of the mini guideline: the value|path form, where the object
// is placed, its role data, the restored items and the checker item while checking is on.
#include "ReaderFixture.h"

#include <moldo/FileRegisterItem.h>
#include <moldo/FileRegisterOperator.h>
#include <moldo/DataCheckProgress.h>
#include <moldo/RuleImpl.h>

#include <garnox/ControlXmlFile.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/path.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace moldo_test;

namespace {

// The operator's state after its action, for the tests.
class OpenOperator : public FileRegisterOperator {
public:
    using FileRegisterOperator::FileRegisterOperator;
    const std::string& path() const { return m_path; }
    const std::string& sourcePath() const { return m_sourcePath; }
    const std::string& valuePart() const { return m_valuePart; }
};

class MoldoFileRegister : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        prepareMedium();
        rule = indexRule();
        ASSERT_NE(rule, nullptr);
        root = makeRoot();
        top = hierarchy->appendChild(objects->create(ROROZ_TYPE{product, kRootFolder, ROLE_FOLDER | ROLE_ROOTFOLDER}, 0), root);
        IRoroz* folder = objects->create(ROROZ_TYPE{product, kDataFolder, ROLE_FOLDER | ROLE_REGURATIONFOLDER}, 0);
        folder->setName("DATA");
        data = hierarchy->appendChild(folder, top);
    }

    // An operator of the guideline's node configured as the reader configures it.
    OpenOperator* newOperator(unsigned int kind, const std::string& path) {
        auto* op = new OpenOperator(nullptr, rule, nullptr);
        op->setSpecNode(top);
        op->setRorozID(kind);
        op->setPath(path);
        op->setMediaNum(1);
        return op;
    }

    RuleImpl* rule = nullptr;
    TreeNode* root = nullptr;
    TreeNode* top = nullptr;
    TreeNode* data = nullptr;
};

}  // namespace

TEST_F(MoldoFileRegister, TheValuePathFormAndWhereTheFileIsKnown) {
    const std::string dataFile = rz::join(image, "DATA/DATA0001.CSV");
    const std::string outside = rz::join(rz::test::makeTempDir("outside"), "X.CSV");
    rz::test::writeFile(outside, "x");
    const std::string link = rz::join(image, "DATA/LINK.CSV");
    std::filesystem::create_symlink(rz::osPath(outside), rz::osPath(link));
    struct Case {
        const char* name;
        std::string path;
        std::string registered;  // the object's path
        std::string source;
        bool warned;
    };
    const Case cases[] = {
        {"a plain name", "A.CSV", "A.CSV", "", false},
        {"a name and a path of the medium", "DATA0001.CSV|" + dataFile, rz::upperPath(dataFile), rz::upperPath(dataFile), false},
        {"a bar at the end", "A.CSV|", "A.CSV", "", false},
        {"two bars: the whole text", "A|B|C", "A|B|C", "", false},
        {"a path outside: the value alone", "B.CSV|" + outside, "B.CSV", "", true},
        {"a relative path: the value alone", "C.CSV|DATA/C.CSV", "C.CSV", "", true},
        {"a link of the medium that leads outside: the value alone", "D.CSV|" + link, "D.CSV", "", true},
        {"a path that climbs out of the medium: the value alone", "E.CSV|" + image + "/../E.CSV", "E.CSV", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        imageRead.clear();
        std::unique_ptr<OpenOperator> op(newOperator(kDataFile, c.path));
        ASSERT_TRUE(op->action());
        ASSERT_NE(op->getCreateNode(), nullptr);
        EXPECT_EQ(op->getCreateNode()->getParentNode(), data);
        IRoroz* object = op->getCreateNode()->getReference();
        EXPECT_EQ(dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).getPath(), c.registered);
        EXPECT_EQ(op->sourcePath(), c.source);
        EXPECT_EQ(dynamic_cast<RorozMedia&>(object->getRole(ROLE_MEDIA)).getMediaNum(), 1u);
        EXPECT_TRUE(object->hasRole(ROLE_INSPECTIONINFO));
        EXPECT_EQ(imageReadWith("作業領域の外").size(), c.warned ? 1u : 0u);
    }
    // the file of the medium was known: its entry has the object and its full path
    WorkAreaManager::WorkAreaObject* entry = workArea->getWorkAreaObject(rz::upperPath(dataFile));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->otherName, rz::upperPath(dataFile));
    EXPECT_NE(entry->objectID, 0u);
}

TEST_F(MoldoFileRegister, AFileTheWorkAreaDoesNotKnowIsEnteredAsAFile) {
    // a file of the work folder that the list does not hold yet
    const std::string extra = rz::join(rz::join(work, "WORK"), "EXTRA.CSV");
    rz::test::writeFile(extra, "x");
    std::unique_ptr<OpenOperator> op(newOperator(kDataFile, "EXTRA.CSV|" + extra));
    ASSERT_TRUE(op->action());
    WorkAreaManager::WorkAreaObject* entry = workArea->getWorkAreaObject(rz::upperPath(extra));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kind, 3u);
    EXPECT_EQ(entry->objectID, op->getCreateNode()->getReference()->getID());
    EXPECT_EQ(entry->mediaNo, 1u);
    EXPECT_EQ(entry->otherName, rz::upperPath(extra));
}

TEST_F(MoldoFileRegister, PlacesNamesAndRestoresTheRecordsItems) {
    // a record of the management file with its data file named in the value|path form
    const std::string dataFile = rz::join(image, "DATA/DATA0002.CSV");
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->createDocument("minidata"));
    Xcs270XmlDocument& dom = document->getDocument();
    Xcs270XmlNode record = dom.getDocumentElement().appendChild(dom.createElement("データ情報"));
    record.appendChild(dom.createElement("データ名称")).appendChild(dom.createTextNode("解析結果"));
    Xcs270XmlNode name = record.appendChild(dom.createElement("データファイル名"));
    name.appendChild(dom.createTextNode("DATA0002.CSV|" + dataFile));
    ControlXmlFile control;

    std::unique_ptr<OpenOperator> op(newOperator(kDataFile, "DATA0002.CSV|" + dataFile));
    op->setControlXmlFile(&control);
    op->setXmlNode(record);
    ASSERT_TRUE(op->action());
    IRoroz* object = op->getCreateNode()->getReference();
    EXPECT_EQ(object->getName(), "DATA0002.CSV");
    EXPECT_EQ(name.getFirstChild().getValue(), "DATA0002.CSV");
    EXPECT_EQ(control.getDataNode(object->getID()), record);

    // a real file with management data and no path gets a name that says so
    std::unique_ptr<OpenOperator> unnamed(newOperator(kDataFile, ""));
    ASSERT_TRUE(unnamed->action());
    EXPECT_EQ(unnamed->getCreateNode()->getReference()->getName(), "ファイル名称不明");

    // a record of a kind whose parent is not in the tree: no object is left and reading goes on
    std::unique_ptr<OpenOperator> orphan(newOperator(kDataRecord, "X.CSV"));
    ASSERT_TRUE(orphan->action());
    EXPECT_EQ(orphan->getCreateNode(), nullptr);
    for (unsigned int id = 1; id < 100; ++id) {
        IRoroz* any = objects->getIRoroz(id);
        EXPECT_TRUE(any == nullptr || any->getType().rorozID != kDataRecord) << id;
    }
}

TEST_F(MoldoFileRegister, TheCheckerItemComesOnlyWhileCheckingIsOn) {
    TestRootItem job;
    auto* item = new FileRegisterItem(&job, newOperator(kDataFile, "A.CSV"));
    job.children().push_back(item);
    job.buildChildren(job.children());
    ASSERT_TRUE(job.action());
    // the registration's step, then the size of its children: none with "DataCheck" off
    EXPECT_EQ(job.sizes, (std::vector<int>{1, 0}));
    EXPECT_EQ(job.updates.size(), 1u);
    EXPECT_EQ(job.updates[0].second, 1000u);
}

TEST_F(MoldoFileRegister, DataCheckModeTellsTheProgressSinkAndKeepsTheName) {
    workArea->getProperties().setProperty("QuilletDataCheck", MasterItem(std::string("1")));
    auto* quillet = new WorkAreaManager::WorkAreaObject();
    quillet->path = "Q.CSV";
    quillet->aliasPath = rz::upperPath(rz::join(image, "DATA/DATA0001.CSV"));
    quillet->mediaNo = 1;
    quillet->kind = 3;
    workArea->appendObject(quillet);
    std::vector<std::string> told;
    DataCheckProgress::setSink([&told](const std::string& text) { told.push_back(text); });
    std::unique_ptr<OpenOperator> op(newOperator(kDataFile, "Q.CSV"));
    ASSERT_TRUE(op->action());
    DataCheckProgress::setSink(nullptr);
    EXPECT_EQ(told, std::vector<std::string>{"Q.CSV"});
    IRoroz* object = op->getCreateNode()->getReference();
    EXPECT_EQ(object->getName(), "Q.CSV");
    EXPECT_EQ(dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).getPath(), quillet->aliasPath);
}
