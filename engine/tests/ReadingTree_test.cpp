// The first level of the reading tree per medium on the mini guideline and Velder: which
// management files get a reader and with which definition, the default reader's readers of what
// no guideline lists, and the checker item that opens a reader's children.
#include "DeliveryTree.h"
#include "ReaderFixture.h"

#include <moldo/DefaultImageReaderItem.h>
#include <moldo/ImageOperator.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/ImageReaderItem.h>
#include <moldo/IrregularImageReaderItem.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>

#include <axiomet/IRuleChecker.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/Evaluation.h>
#include <garnox/LogPriority.h>

#include <garnox/CheckLogAppender.h>
#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace moldo_test;

namespace {

class OpenOperator : public ImageOperator {
public:
    using ImageOperator::ImageOperator;
    using ImageOperator::checkParentFolderName;
    void setMedium(unsigned int medium) { m_mediaNum = medium; }
    std::list<IImageReadItem*>& children() { return m_children; }
    const std::list<std::string>& notRead() const { return m_notReadList; }
};

std::string indexXml(const std::string& doctypeDtd, const std::string& standard) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE minidata SYSTEM \"" + doctypeDtd +
           "\">\n<minidata DTD_version=\"01\">\n  <基礎情報>\n    <件名>小型試験業務</件名>\n    <発注年度>2024</発注年度>\n"
           "    <作成日>2024-05-01</作成日>\n    <適用要領基準>" + standard + "</適用要領基準>\n  </基礎情報>\n"
           "  <データ情報>\n    <データ名称>測定</データ名称>\n    <データファイル名>DATA0001.CSV</データファイル名>\n"
           "    <データ区分>測定</データ区分>\n  </データ情報>\n</minidata>\n";
}

class MoldoReadingTree : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
    }
    void TearDown() override {
        job.reset();
        ReaderFixture::TearDown();
    }

    // The work area of medium `medium` (the fixture medium and `extra`), and the job over it.
    void prepare(const std::vector<std::pair<std::string, std::string>>& extra = {}, unsigned int medium = 1,
                 bool dataCheck = false,
                 std::list<std::string> controls = {"INDEX_T.XML", "INDEX_T.DTD", "INDEX_T.XSL"}) {
        prepareMedium(extra, medium, controls);
        Properties& settings = workArea->getProperties();
        settings.setProperty("SpecKey", MasterItem(std::string(kSpecKey)));
        settings.setProperty("DataCheck", MasterItem(std::string(dataCheck ? "1" : "0")));
        if (hierarchy->getRoot() == nullptr) deliveryRoot();
        if (!job) job.reset(new OpenOperator(&settings));
    }

    // The root of the delivery as the reading makes it: kind 0 of the default pack.
    void deliveryRoot() {
        IRoroz* root = objects->create(ROROZ_TYPE{product, kDeliveryRoot, ROLE_ROOTFOLDER | ROLE_REGURATIONFOLDER}, 0);
        hierarchy->appendChild(root, nullptr);
    }

    // Builds and runs the medium's first level; the number of items built.
    int read(unsigned int medium, bool* ran = nullptr) {
        job->setMedium(medium);
        const int built = job->buildChildren(job->children());
        const bool ok = job->action();
        if (ran != nullptr) *ran = ok;
        return built;
    }

    // The master file of the test product, edited.
    void editMaster(const std::string& file, const std::string& from, const std::string& to) {
        const std::string path = rz::join(masterFolder, file);
        std::string text = rz::test::readFile(path);
        const size_t at = text.find(rz::test::sjis(from));
        ASSERT_NE(at, std::string::npos) << file;
        text.replace(at, rz::test::sjis(from).size(), rz::test::sjis(to));
        rz::test::writeFile(path, text);
    }

    // The check records on a file.
    std::vector<Properties> recordsFor(const std::string& fileName) {
        std::vector<Properties> found;
        for (Properties& record : checkRecords()) {
            if (record.getProperty("ファイル名").toString() == fileName) found.push_back(record);
        }
        return found;
    }

    IRoroz* objectAt(const std::string& path) {
        WorkAreaManager::WorkAreaObject* entry = workArea->getWorkAreaObject(rz::upperPath(path));
        return entry == nullptr || entry->objectID == 0 ? nullptr : objects->getIRoroz(entry->objectID);
    }

    std::unique_ptr<OpenOperator> job;
};

}  // namespace

TEST_F(MoldoReadingTree, OneReaderPerManagementFileThenTheDefaultReader) {
    prepare();
    EXPECT_EQ(read(1), 2);
    EXPECT_EQ(readerShape(job->children()), "RD");
    EXPECT_EQ(imageReadWith("1枚目の整合処理を行っています。").size(), 1u);
    EXPECT_EQ(imageReadWith("1枚目の整合処理を行っています。")[0].priority, 606);
    EXPECT_EQ(logLinesWith("XML Info:INDEX_T.XML,INDEX_T.DTD,01,小型試験要領202404").size(), 1u);
}

TEST_F(MoldoReadingTree, TwoDefinitionsOfOneFileReadItOnce) {
    const std::string loadMap = rz::join(masterFolder, "CONF/LOADMAP.XML");
    std::string text = rz::test::readFile(loadMap);
    const std::string record = std::string("<loadmapitem><管理ファイル名>INDEX_T.XML");
    const size_t at = text.find(record);
    ASSERT_NE(at, std::string::npos);
    const size_t end = text.find("</loadmapitem>", at) + std::string("</loadmapitem>").size();
    text.insert(end, text.substr(at, end - at));
    rz::test::writeFile(loadMap, text);
    prepare();
    EXPECT_EQ(read(1), 2);
    EXPECT_EQ(readerShape(job->children()), "RD");
    EXPECT_TRUE(job->notRead().empty());
}

TEST_F(MoldoReadingTree, UnlistedFoldersAndFilesOfTheFirstMedium) {
    prepare({{"EXTRA/NOTE.TXT", "note"}, {"EXTRA/INNER/DEEP.TXT", "deep"}, {"LOOSE.TXT", "loose"}});
    bool ran = false;
    read(1, &ran);
    ASSERT_TRUE(ran);
    // the files under the folders that hold them, the guideline's top folder standing for the medium
    EXPECT_EQ(dumpTree(hierarchy->getRoot()),
              "default(0)[(1201)[INDEX_T.XML(1202)[DATA0001.CSV(1204) DATA00A2.CSV(1204)] "
              "DATA(1203)[DATA0001.CSV(999001) DATA0002.CSV(999001)] INDEX_T.DTD(1206) "
              "EXTRA(999000)[INNER(999000)[DEEP.TXT(999001)] NOTE.TXT(999001)] LOOSE.TXT(999001)]]");
    for (const char* path : {"EXTRA/NOTE.TXT", "EXTRA/INNER/DEEP.TXT", "LOOSE.TXT", "DATA/DATA0002.CSV"}) {
        IRoroz* object = objectAt(rz::join(image, path));
        ASSERT_NE(object, nullptr) << path;
        EXPECT_EQ(object->getType().rorozID, kOutsideFile) << path;
    }
    for (const char* path : {"EXTRA", "EXTRA/INNER"}) {
        IRoroz* object = objectAt(workFile(path));
        ASSERT_NE(object, nullptr) << path;
        EXPECT_EQ(object->getType().rorozID, kOutsideFolder) << path;
    }
}

TEST_F(MoldoReadingTree, ADtdNoDefinitionNamesIsReportedOncePerReading) {
    prepare({{"INDEX_T.XML", indexXml("INDEX_X.DTD", "小型試験要領202404")}});
    read(1);
    EXPECT_EQ(readerShape(job->children()), "D");
    const std::string message = "INDEX_T.XMLが未対応バージョンで作成されているため媒体読込を行なうことができません。"
                                "INDEX_T.XMLのバージョン確認を行なってください。"
                                "[DTDファイル名]INDEX_X.DTD [DTDバージョン]01";
    EXPECT_EQ(imageReadWith(message).size(), 1u);
    ASSERT_EQ(checkRecordsWith(message).size(), 1u);
    Properties record = checkRecordsWith(message)[0];
    EXPECT_EQ(record.getProperty("評価").toString(), Evaluation::Warning);
    EXPECT_EQ(record.getProperty("メディア番号").toString(), "1");
    // the second medium carries the same file: no second record
    prepare({{"INDEX_T.XML", indexXml("INDEX_X.DTD", "小型試験要領202404")}}, 2);
    read(2);
    EXPECT_EQ(imageReadWith(message).size(), 1u);
    EXPECT_EQ(checkRecordsWith(message).size(), 1u);
}

TEST_F(MoldoReadingTree, AStandardNoDefinitionKnowsReadsWithTheLatestDefinition) {
    prepare({{"INDEX_T.XML", indexXml("INDEX_T.DTD", "小型試験要領209912")}});
    bool ran = false;
    read(1, &ran);
    EXPECT_TRUE(ran);
    EXPECT_EQ(readerShape(job->children()), "RD");
    const std::string message = "管理ファイル内で定義されている適用要領基準[小型試験要領209912]が規定外のため、"
                                "最新の要領(案)で読み込まれました。";
    auto records = checkRecordsWith(message);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getProperty("CheckType").toString(), "1");
    EXPECT_EQ(records[0].getProperty("ファイル名").toString(), "INDEX_T.XML");
    const auto lines = imageReadWith("INDEX_T.XML," + message);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].priority, PRIORITY_ERROR);
    EXPECT_EQ(logLinesWith(message).size(), 2u) << "the warning (400) and the image-read line";
}

TEST_F(MoldoReadingTree, ARejectedCombinationIsNotRead) {
    const std::string sub = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE subdata SYSTEM \"SUB_T.DTD\">\n"
                            "<subdata DTD_version=\"01\"><適用要領基準>小型試験要領202404</適用要領基準></subdata>\n";
    const std::vector<std::pair<std::string, std::string>> extra = {{"SUB/SUB_T.XML", sub}, {"SUB/SUB_T.DTD", "<!ELEMENT subdata ANY>\n<!ATTLIST subdata DTD_version CDATA #IMPLIED>\n"}};
    for (bool rejected : {false, true}) {
        SCOPED_TRACE(rejected);
        if (rejected) {
            rz::test::writeFile(rz::join(masterFolder, "CONF/NGKIZYUNKUMIAWASE.XML"),
                                "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<NG><example><masteritem><対象/>"
                                "<条件/><データ/><表示/></masteritem></example><items><masteritem>"
                                "<対象>業務/試験/小型</対象><条件>SUB_T.XML</条件><データ>INDEX_T.XML</データ>"
                                "<表示>MINI-T01</表示></masteritem></items></NG>\n");
        }
        job.reset();
        work.clear();
        prepare(extra, 1, false, {"INDEX_T.XML", "INDEX_T.DTD", "SUB_T.XML", "SUB_T.DTD"});
        read(1);
        EXPECT_EQ(readerShape(job->children()), rejected ? "RD" : "RRD");
        EXPECT_EQ(job->notRead(), rejected ? std::list<std::string>{"SUB_T.XML"} : std::list<std::string>{});
        EXPECT_TRUE(imageReadWith("未対応バージョン").empty());
    }
}

TEST_F(MoldoReadingTree, TheFolderOfADefinitionIsAnAncestorOfTheFile) {
    prepare();
    const std::string base = rz::join(rz::join(work, "WORK"), "DISK1");
    struct Case {
        const char* path;
        const char* folder;
        bool inside;
    };
    const Case cases[] = {
        {"A/B/X.XML", "A", true},  {"A/B/X.XML", "A/B", true},  {"A/B/X.XML", "a\\b", true},
        {"A/B/X.XML", "B", false}, {"A/B/X.XML", "A/B/X.XML", true}, {"AB/X.XML", "A", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(job->checkParentFolderName(rz::join(base, c.path), c.folder), c.inside) << c.path << " " << c.folder;
    }
    EXPECT_FALSE(job->checkParentFolderName("/elsewhere/A/X.XML", "A"));
}

TEST_F(MoldoReadingTree, BadSettingsAndMissingMastersFailTheMedium) {
    prepare();
    // no "SpecKey": the job cannot start
    Properties& settings = workArea->getProperties();
    settings.setProperty("SpecKey", MasterItem(std::string()));
    EXPECT_THROW(OpenOperator{&settings}, GarnoxException);
    EXPECT_EQ(logLinesWith("変数に値がありません。[SpecKey]").size(), 1u);
    settings.setProperty("SpecKey", MasterItem(std::string(kSpecKey)));

    // a header that cannot be read is left out with its message
    DeleteFileA(workFile("INDEX_T.XML").c_str());
    EXPECT_EQ(read(1), 1);
    EXPECT_EQ(readerShape(job->children()), "D");
    EXPECT_EQ(imageReadWith("管理ファイルから必要な情報を取得できませんでした。[XML]INDEX_T.XML [メディア番号]1").size(), 1u);

    // without the load map nothing is built
    rz::test::writeFile(rz::join(masterFolder, "CONF/BROKEN.XML"), "broken");
    commonMasters->unloadMaster(MASTER_TYPE{product, MASTER_LOADMAP});
    commonMasters->setMasterType(MASTER_LOADMAP, rz::join(masterFolder, "CONF/BROKEN.XML"));
    EXPECT_EQ(read(1), 0);
    EXPECT_TRUE(job->children().empty());
    commonMasters->unloadMaster(MASTER_TYPE{product, MASTER_LOADMAP});
    commonMasters->setMasterType(MASTER_LOADMAP, rz::join(masterFolder, "CONF/LOADMAP.XML"));

    // without the default pack the medium fails, naming it
    job->deleteChildren();
    rules->reInitialize();
    setenv("ROROZ_APP_DIR", rz::test::makeTempDir("noapp").c_str(), 1);
    EXPECT_EQ(read(1), 0);
    EXPECT_EQ(imageReadWith("[KEY]default_default_0 [XML]Velder.DLL [メディア番号]1").size(), 1u);
    EXPECT_TRUE(job->children().empty());
}

namespace {

struct Mark {
    bool action() { return true; }
};

// A reader whose flags and guideline node a test sets; its own children are one mark.
class StubReader : public ImageReaderImpl {
public:
    StubReader(IRule* rule, TreeNode* node, bool read, bool check)
        : ImageReaderImpl(rule), m_node(node), m_read(read), m_check(check) {}
    bool action() override { return true; }
    TreeNode* getSpecNode() override { return m_node; }
    bool getIsReadFlg() override { return m_read; }
    bool getCheckFlg() override { return m_check; }
    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) override {
        items.push_back(new LeafItem<Mark, IImageReadItem>(parent, new Mark(), 1));
        return static_cast<int>(items.size());
    }

private:
    TreeNode* m_node;
    bool m_read;
    bool m_check;
};

class OpenReaderItem : public ImageReaderItem {
public:
    using ImageReaderItem::ImageReaderItem;
    using ImageReaderItem::createChildren;
    std::list<IImageReadItem*>& children() { return m_children; }
};

// C the rule's checker, M the reader's own child.
std::string kinds(const std::list<IImageReadItem*>& items) {
    std::string text;
    for (IImageReadItem* item : items) {
        text += dynamic_cast<LeafItem<IRuleChecker, IImageReadItem>*>(item) != nullptr ? "C" : "M";
    }
    return text;
}

}  // namespace

TEST_F(MoldoReadingTree, TheCheckerOpensTheReadersChildrenWhileDataCheckIsOn) {
    prepare();
    TreeNode* root = hierarchy->getRoot();
    TreeNode* top = hierarchy->appendChild(objects->create(ROROZ_TYPE{product, kRootFolder, ROLE_FOLDER}, 0), root);
    IRoroz* management = objects->create(ROROZ_TYPE{product, kIndexFile, ROLE_REALFILE | ROLE_CONTROLFILE}, 0);
    hierarchy->appendChild(management, top);
    struct Case {
        bool dataCheck;
        bool read;
        bool check;
        const char* children;
    };
    const Case cases[] = {
        {false, false, true, "M"}, {true, false, true, "CM"}, {true, true, true, "C"},
        {true, true, false, ""},   {true, false, false, "M"}, {false, true, true, ""},
    };
    Properties& settings = workArea->getProperties();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.children) + (c.dataCheck ? " check" : "") + (c.read ? " read" : ""));
        settings.setProperty("DataCheck", MasterItem(std::string(c.dataCheck ? "1" : "0")));
        TestRootItem parent;
        auto* item = new OpenReaderItem(&parent, new StubReader(indexRule(), top, c.read, c.check), 700);
        parent.children().push_back(item);
        item->buildChildren();
        EXPECT_EQ(kinds(item->children()), c.children);
    }

    // no guideline node: nothing, and the count 1
    settings.setProperty("DataCheck", MasterItem(std::string("1")));
    {
        TestRootItem parent;
        OpenReaderItem item(&parent, new StubReader(indexRule(), nullptr, false, true), 700);
        std::list<IImageReadItem*> children;
        EXPECT_EQ(item.createChildren(children), 1);
        EXPECT_TRUE(children.empty());
    }
    // a rule without the engine's checker: no children at all
    {
        IRule* velder = defaultRule();
        ASSERT_NE(velder, nullptr);
        TestRootItem parent;
        OpenReaderItem item(&parent, new StubReader(velder, top, false, true), 700);
        std::list<IImageReadItem*> children;
        EXPECT_EQ(item.createChildren(children), 0);
        EXPECT_TRUE(children.empty());
    }
    // no management file below the guideline node
    {
        TestRootItem parent;
        TreeNode* empty = hierarchy->appendChild(objects->create(ROROZ_TYPE{product, kRootFolder, ROLE_FOLDER}, 0), root);
        OpenReaderItem item(&parent, new StubReader(indexRule(), empty, false, true), 700);
        std::list<IImageReadItem*> children;
        EXPECT_EQ(item.createChildren(children), 0);
        EXPECT_TRUE(children.empty());
        EXPECT_EQ(logLinesWith("初期化に失敗しました。").size(), 1u);
    }
}

TEST_F(MoldoReadingTree, ASecondMediumTakesTheEarlierObjectsOfItsRepeats) {
    const std::vector<std::pair<std::string, std::string>> extra = {
        {"EXTRA/NOTE.TXT", "note"}, {"LOOSE.TXT", "loose"}};
    prepare(extra, 1, true);
    read(1);
    const std::string firstImage = image;
    IRoroz* note = objectAt(rz::join(firstImage, "EXTRA/NOTE.TXT"));
    IRoroz* extraFolder = objectAt(workFile("EXTRA"));
    ASSERT_NE(note, nullptr);
    ASSERT_NE(extraFolder, nullptr);
    const size_t overlapsBefore = recordsFor("DATA0002.CSV").size();

    // medium 2 repeats both and adds one; its management file names a DTD no definition names
    auto second = extra;
    second.push_back({"EXTRA/NEW.TXT", "new"});
    second.push_back({"INDEX_T.XML", indexXml("INDEX_X.DTD", "小型試験要領202404")});
    prepare(second, 2, true);
    bool ran = false;
    read(2, &ran);
    ASSERT_TRUE(ran);
    EXPECT_EQ(objectAt(rz::join(image, "EXTRA/NOTE.TXT")), note);
    EXPECT_EQ(objectAt(workFile("EXTRA", 2)), extraFolder);
    IRoroz* added = objectAt(rz::join(image, "EXTRA/NEW.TXT"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getType().rorozID, kOutsideFile);
    EXPECT_EQ(added->getTreeMainRef()->getParentNode(), extraFolder->getTreeMainRef());
    // a repeated plain file is an overlap; a repeated folder is not
    ASSERT_EQ(recordsFor("NOTE.TXT").size(), 1u);
    EXPECT_EQ(recordsFor("NOTE.TXT")[0].getProperty("ObjectID").toString(), std::to_string(note->getID()));
    EXPECT_TRUE(recordsFor("EXTRA").empty());
    EXPECT_EQ(recordsFor("DATA0002.CSV").size(), overlapsBefore + 1);

    // the management file no reader took is registered anew, from the medium, its work copy gone
    EXPECT_FALSE(rz::pathExists(workFile("INDEX_T.XML", 2)));
    IRoroz* management = objectAt(rz::join(image, "INDEX_T.XML"));
    ASSERT_NE(management, nullptr);
    EXPECT_EQ(management->getType().rorozID, kOutsideFile);
    EXPECT_TRUE(rz::pathExists(rz::join(image, "INDEX_T.XML"))) << "the medium is never written";
}
