// The ordering-documents reader and its registration on the mini guideline's structure and schema
// masters with the Dm managers: sizes and paths of the registration functions, the transfer of a
// management file's content into the management data, the published DTD as the work copy, the
// drawing sections a management file names, and the roles that need the Dm work area.
#include "DmCheckerFixture.h"
#include "ReaderFixture.h"

#include <moldo/DmFileRegistCommonFunction.h>
#include <moldo/DmFileRegisterImpl.h>
#include <moldo/DmFileRegisterItem.h>
#include <moldo/DmImageReaderImpl.h>
#include <moldo/DmImageReaderItem.h>
#include <moldo/DmIrregularImageReaderImpl.h>
#include <moldo/RuleImpl.h>

#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>
#include <garnox/Evaluation.h>
#include <garnox/GarnoxException.h>
#include <garnox/IRoroz.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmObjectManager.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNodeList.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmWorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/text.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <cctype>
#include <list>
#include <map>
#include <memory>
#include <string>

using namespace moldo_test;

namespace {


class OpenDmReader : public DmImageReaderImpl {
public:
    using DmImageReaderImpl::DmImageReaderImpl;
    using DmImageReaderImpl::checkAndcopyDTDFile;
    using DmImageReaderImpl::isAlreadyRead;
    using DmImageReaderImpl::registOrgFile;
};

class DmRegistration : public DmCheckerFixture {
protected:
    // The document element of `xml` (CP932) read without a DTD; the document stays the test's.
    Xcs270XmlNode source(const std::string& xml) {
        const std::string path = rz::join(work, formatString("source%zu.xml", documents.size()));
        rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>" + xml);
        documents.emplace_back(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(documents.back()->load(path, false)) << xml;
        return documents.back()->getDocument().getDocumentElement();
    }
    DmRorozXmlData& dataOf(IRoroz* object) { return dynamic_cast<DmRorozXmlData&>(object->getRole(ROLE_XMLDATA)); }
    std::list<std::string> values(IRoroz* object, const std::string& name) {
        std::list<std::string> out;
        dataOf(object).getData(name, out);
        return out;
    }
    // A work-area entry of the medium for a file or folder at `path`.
    void listFile(const std::string& path, unsigned int kind, unsigned int medium = 1) {
        auto* entry = new WorkAreaManager::WorkAreaObject();
        entry->path = rz::upperPath(path);
        entry->kind = kind;
        entry->mediaNo = medium;
        dmWorkArea->appendObject(entry);
    }
    std::vector<std::unique_ptr<XmlDOMDocument>> documents;
};

}  // namespace

TEST_F(DmRegistration, FileSizesInKilobytesAndPathsBelowTheWorkArea) {
    const struct {
        const char* name;
        size_t bytes;
        int64_t kilobytes;
    } sizes[] = {{"empty", 0, 0}, {"one", 1, 1}, {"exact", 1024, 1}, {"over", 1025, 2}, {"two", 2048, 2}};
    for (const auto& c : sizes) {
        const std::string path = rz::join(work, c.name);
        rz::test::writeFile(path, std::string(c.bytes, 'x'));
        EXPECT_EQ(DmFileRegistCommonFunction::getFileSize(path), c.kilobytes) << c.name;
    }
    EXPECT_EQ(DmFileRegistCommonFunction::getFileSize(rz::join(work, "missing")), 0);
    EXPECT_TRUE(DmFileRegistCommonFunction::getFileUpdateTime(rz::join(work, "missing")).empty());
    EXPECT_FALSE(DmFileRegistCommonFunction::getFileUpdateTime(rz::join(work, "one")).empty());

    const std::string upperImage = rz::upperPath(image);
    const std::string upperWork = rz::upperPath(rz::join(work, "WORK"));
    EXPECT_EQ(DmFileRegistCommonFunction::removeImagePath(upperImage + "/DRAWING/A.P21"), "DRAWING/A.P21");
    EXPECT_EQ(DmFileRegistCommonFunction::removeImagePath(upperWork + "/DISK1/B.XML"), "DISK1/B.XML");
    // registration stores upper-cased paths: a path in another case is not cut
    EXPECT_EQ(DmFileRegistCommonFunction::removeImagePath(image + "/a.p21"), image + "/a.p21");
    EXPECT_EQ(DmFileRegistCommonFunction::removeImagePath("/ELSEWHERE/A.P21"), "/ELSEWHERE/A.P21");
}

TEST_F(DmRegistration, ManagementFileValuesReplaceTheDataButTheGuidelineAndItsOwnItemsStay) {
    IRoroz* object = dmObject(kIndexFile, {{"件名", "旧件名"}, {"発注者", "旧発注者"}, {"適用要領基準", "据置"}});
    ASSERT_NE(object, nullptr);
    OpenDmReader reader(indexRule);
    ASSERT_TRUE(reader.updateDomNode(
        object, source("<minidata><基礎情報><件名>新件名①</件名><発注年度>2024</発注年度>"
                       "<適用要領基準>別要領</適用要領基準></基礎情報></minidata>")));
    DmRorozXmlData& data = dataOf(object);
    // CP932 extension characters pass unchanged
    EXPECT_EQ(data.getData("件名"), "新件名①");
    EXPECT_EQ(data.getData("発注年度"), "2024");
    // emptied before the transfer, absent from the file
    EXPECT_EQ(data.getData("発注者"), "");
    // an item of type 2 is never cleared nor overwritten
    EXPECT_EQ(data.getData("適用要領基準"), "据置");
}

TEST_F(DmRegistration, RepeatedSiblingsBecomeOneListAndTheWalkGoesOnAfterThem) {
    IRoroz* object = dmObject(kDataRecord);
    ASSERT_NE(object, nullptr);
    OpenDmReader reader(indexRule);
    ASSERT_TRUE(reader.updateDomNode(
        object, source("<データ情報><データ名称>名称</データ名称><データ区分>一</データ区分><データ区分>二</データ区分>"
                       "<データ区分>三</データ区分><データファイル名>F.CSV</データファイル名></データ情報>")));
    EXPECT_EQ(values(object, "データ区分"), (std::list<std::string>{"一", "二", "三"}));
    EXPECT_EQ(dataOf(object).getData("データ名称"), "名称");
    EXPECT_EQ(dataOf(object).getData("データファイル名"), "F.CSV");

    // a run that ends the parent: the list is written and the walk ends cleanly
    IRoroz* second = dmObject(kDataRecord);
    ASSERT_TRUE(reader.updateDomNode(
        second, source("<データ情報><データ名称>末尾</データ名称><データ区分>甲</データ区分><データ区分>乙</データ区分></データ情報>")));
    EXPECT_EQ(values(second, "データ区分"), (std::list<std::string>{"甲", "乙"}));
}

TEST_F(DmRegistration, AnItemWithoutDataTypeStopsTheTransferKeepingWhatWasCopied) {
    IRoroz* object = dmObject(kIndexFile, {{"件名", "旧件名"}});
    ASSERT_NE(object, nullptr);
    OpenDmReader reader(indexRule);
    EXPECT_FALSE(reader.updateDomNode(
        object, source("<minidata><基礎情報><件名>新件名</件名><基礎情報>値</基礎情報><発注年度>2024</発注年度>"
                       "</基礎情報></minidata>")));
    EXPECT_EQ(dataOf(object).getData("件名"), "新件名");
    EXPECT_EQ(dataOf(object).getData("発注年度"), "");
    // an element the schema does not know is skipped
    EXPECT_TRUE(reader.updateDomNode(object, source("<minidata><未知>x</未知><基礎情報><件名>次</件名></基礎情報></minidata>")));
    EXPECT_EQ(dataOf(object).getData("件名"), "次");
}

TEST_F(DmRegistration, PublishedDtdReplacesOnlyTheWorkCopy) {
    const std::string published = rz::test::readFile(rz::join(masterFolder, "MINI/INDEX_T.DTD"));
    const std::string disk = rz::join(work, "WORK/DISK1");
    ASSERT_TRUE(rz::createFolderTree(disk));
    dmProperties().setProperty("MediaNum", MasterItem(std::string("1")));
    const std::string xml = rz::join(disk, "INDEX_T.XML");
    const std::string dtd = rz::join(disk, "INDEX_T.DTD");

    {  // the same DTD: nothing logged, nothing written
        rz::test::writeFile(dtd, published);
        listFile(dtd, 2);
        OpenDmReader reader(indexRule);
        reader.setXmlPath(xml);
        reader.setMediaNum(1);
        reports.clear();
        EXPECT_TRUE(reader.checkAndcopyDTDFile());
        EXPECT_TRUE(reports.empty());
    }
    {  // a differing DTD: a caution, and the published one in its place
        rz::test::writeFile(dtd, published + "<!ELEMENT 余分 (#PCDATA)>\n");
        OpenDmReader reader(indexRule);
        reader.setXmlPath(xml);
        reader.setMediaNum(1);
        reports.clear();
        EXPECT_TRUE(reader.checkAndcopyDTDFile());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].record["評価"], Evaluation::Warning);
        EXPECT_EQ(reports[0].record["ファイル名"], "INDEX_T.DTD");
        EXPECT_EQ(rz::test::readFile(dtd), published);
    }
    {  // a medium without its DTD: copied beside the management file, silently
        dmWorkArea->eraseWorkAreaObjListByFileName("INDEX_T.DTD");
        DeleteFileA(dtd.c_str());
        OpenDmReader reader(indexRule);
        reader.setXmlPath(xml);
        reader.setMediaNum(1);
        reports.clear();
        EXPECT_TRUE(reader.checkAndcopyDTDFile());
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(rz::test::readFile(dtd), published);
    }
    {  // a DTD outside the work folder is never deleted nor written: the published one goes beside
       // the management file's work copy
        const std::string outsideFolder = rz::test::makeTempDir("dmoutside");
        const std::string outside = rz::join(outsideFolder, "INDEX_T.DTD");
        rz::test::writeFile(outside, "<!ELEMENT x (#PCDATA)>\n");
        dmProperties().setProperty("ImagePath", MasterItem(outsideFolder));
        dmWorkArea->eraseWorkAreaObjListByFileName("INDEX_T.DTD");
        auto* entry = new WorkAreaManager::WorkAreaObject();
        entry->path = outside;
        entry->kind = 2;
        entry->mediaNo = 1;
        dmWorkArea->appendObject(entry);
        OpenDmReader reader(indexRule);
        reader.setXmlPath(xml);
        reader.setMediaNum(1);
        DeleteFileA(dtd.c_str());
        EXPECT_TRUE(reader.checkAndcopyDTDFile());
        EXPECT_EQ(rz::test::readFile(outside), "<!ELEMENT x (#PCDATA)>\n");
        EXPECT_EQ(rz::test::readFile(dtd), published);
    }
    {  // and a management file outside the work folder gets nothing beside it
        const std::string outsideFolder = dmProperties().getProperty("ImagePath").toString();
        OpenDmReader reader(indexRule);
        reader.setXmlPath(rz::join(outsideFolder, "INDEX_T.XML"));
        reader.setMediaNum(1);
        EXPECT_FALSE(reader.checkAndcopyDTDFile());
        EXPECT_EQ(rz::test::readFile(rz::join(outsideFolder, "INDEX_T.DTD")), "<!ELEMENT x (#PCDATA)>\n");
    }
}

// A folder that an earlier medium made takes this medium's work-area entry at its whole folder
// chain, a folder below another folder too.
TEST_F(DmRegistration, AnEarlierMediumsFolderIsFoundAtItsWholeFolderChain) {
    dmProperties().setProperty("MediaNum", MasterItem(std::string("2")));
    const std::string disk2 = rz::upperPath(rz::join(work, "WORK/DISK2"));
    auto folder = [&](unsigned int kind, const std::string& name, TreeNode* parent) {
        IRoroz* object = dmObjects->create(ROROZ_TYPE{product, kind, ROLE_REGURATIONFOLDER}, 0);
        object->setName(name);
        return dmHierarchy->appendChild(object, parent);
    };
    TreeNode* root = dmHierarchy->appendChild(dmObjects->create(ROROZ_TYPE{product, 0, 0}, 0), nullptr);
    TreeNode* order = folder(1101, "ORDER", folder(1100, "default", root));
    TreeNode* sub = folder(1102, "SUB", order);
    for (const std::string& path : {disk2 + "/ORDER", disk2 + "/ORDER/SUB"}) listFile(path, 0, 2);
    OpenDmReader reader(indexRule);
    reader.setXmlPath(disk2 + "/ORDER/ORDER_D.XML");
    reader.setMediaNum(2);
    for (TreeNode* node : {order, sub}) {
        IRoroz* object = node->getReference();
        SCOPED_TRACE(object->getName());
        EXPECT_TRUE(reader.isAlreadyRead(object));
        std::string path = node == order ? disk2 + "/ORDER" : disk2 + "/ORDER/SUB";
        EXPECT_EQ(dmWorkArea->getObjectID(2, path), object->getID());
    }
}

TEST_F(DmRegistration, DrawingSectionsNeedAUsableFileNameAndAKnownSection) {
    OpenDmReader reader(indexRule);
    reader.setMediaNum(1);
    std::list<IImageReadItem*> items;
    // no document: the work area's files of medium 1 (none here)
    EXPECT_EQ(reader.createChildren(nullptr, items), 0);
    const struct {
        const char* name;
        const char* xml;
    } bad[] = {
        {"no file name", "<データ情報><データ名称>A</データ名称></データ情報>"},
        {"empty file name", "<データ情報><図面ファイル名></図面ファイル名></データ情報>"},
        {"dot", "<データ情報><図面ファイル名>.</図面ファイル名></データ情報>"},
        {"dot dot", "<データ情報><図面ファイル名>..</図面ファイル名></データ情報>"},
        // ".." once Windows drops the trailing dots and blanks of a name
        {"three dots", "<データ情報><図面ファイル名>...</図面ファイル名></データ情報>"},
        {"dots and a blank", "<データ情報><図面ファイル名>. .</図面ファイル名></データ情報>"},
        {"invalid character", "<データ情報><図面ファイル名>A?B.P21</図面ファイル名></データ情報>"},
    };
    for (const auto& c : bad) {
        Xcs270XmlNode section = source(c.xml);
        EXPECT_FALSE(reader.registOrgFile(2, section)) << c.name;
    }
    EXPECT_TRUE(items.empty());
    Xcs270XmlNode good = source("<データ情報><図面ファイル名>D0001.P21</図面ファイル名></データ情報>");
    // a section number that no structure record has
    EXPECT_FALSE(reader.registOrgFile(99, good));
    EXPECT_TRUE(reader.registOrgFile(2, good));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NE(dynamic_cast<DmFileRegisterItem*>(items.front()), nullptr);
    for (IImageReadItem* item : items) delete item;
}

// Without a document the reader takes the work area's files of medium 1 as drawings: the
// folder's management file, DTD and style sheet lie there too and are none, whatever their case,
// nor are folders or files of another medium.
TEST_F(DmRegistration, TheWorkAreasDrawingsLeaveOutTheManagementFilesOfTheFolder) {
    const std::string disk = rz::join(work, "WORK/DISK1/DRAWINGS");
    for (const char* name : {"DRAWINGS.XML", "drawings.xml", "DRAWS04.DTD", "DRAWS04.xsl", "D0PL001Z.P21", "D0PL002Z.SFC"})
        listFile(rz::join(disk, name), 3);
    listFile(disk, 2);
    listFile(rz::join(work, "WORK/DISK2/DRAWINGS/D0PL003Z.P21"), 3, 2);
    OpenDmReader reader(indexRule);
    reader.setMediaNum(1);
    std::list<IImageReadItem*> items;
    EXPECT_EQ(reader.createChildren(nullptr, items), 2);
    for (IImageReadItem* item : items) delete item;
}

TEST_F(DmRegistration, TheDmRolesOfARuleWithTheDmWorkArea) {
    std::unique_ptr<IRuleOperator> reader(indexRule->getOperator(OPERATOR_DM_IMAGE_READER));
    ASSERT_NE(dynamic_cast<DmImageReaderImpl*>(reader.get()), nullptr);
    EXPECT_NE(dynamic_cast<DmTnxReader*>(reader.get()), nullptr);
    std::unique_ptr<IRuleOperator> registration(indexRule->getOperator(OPERATOR_DM_FILE_REGISTER));
    EXPECT_NE(dynamic_cast<DmFileRegisterImpl*>(registration.get()), nullptr);
}

namespace {

class OpenIrregularReader : public DmIrregularImageReaderImpl {
public:
    using DmIrregularImageReaderImpl::DmIrregularImageReaderImpl;
};

}  // namespace

TEST_F(DmRegistration, UnlistedFilesOfALaterMediumRepeatingTheFirstAreTiedToItAndReported) {
    Properties& settings = dmProperties();
    settings.setProperty("DmSpecClass", MasterItem(std::string("発注/試験/小型")));
    settings.setProperty("MediaNum", MasterItem(std::string("2")));
    settings.setProperty("DataCheck", MasterItem(true));
    const std::string disk1 = rz::upperPath(rz::join(work, "WORK/DISK1"));
    const std::string disk2 = rz::upperPath(rz::join(work, "WORK/DISK2"));
    IRoroz* earlier = dmFile(1205, disk1 + "/DRAWING/A.P21");
    ASSERT_NE(earlier, nullptr);
    TreeNode* root = dmHierarchy->appendChild(dmObjects->create(ROROZ_TYPE{product, 0, 0}, 0), nullptr);
    auto list = [&](const std::string& path, unsigned int kind, unsigned int medium, unsigned int id) {
        auto* entry = new WorkAreaManager::WorkAreaObject();
        entry->path = path;
        entry->kind = kind;
        entry->mediaNo = medium;
        entry->objectID = id;
        dmWorkArea->appendObject(entry);
        return entry;
    };
    list(disk1 + "/DRAWING/A.P21", 3, 1, earlier->getID());
    // on medium 1 no object took C.P21: medium 2's C.P21 repeats nothing and is registered
    list(disk1 + "/DRAWING/C.P21", 3, 1, 0);
    list(disk2 + "/DRAWING", 0, 2, 0);
    list(disk2 + "/DRAWING/A.P21", 3, 2, 0);
    list(disk2 + "/DRAWING/C.P21", 3, 2, 0);
    WorkAreaManager::WorkAreaObject* copied = list(disk2 + "/B.XML", 1, 2, 0);
    list(disk2 + "/KNOWN.TXT", 3, 2, 77);

    OpenIrregularReader reader(indexRule);
    reader.setSpecNode(root);
    reader.setMediaNum(2);
    std::list<IImageReadItem*> items;
    reports.clear();
    EXPECT_EQ(reader.createChildren(nullptr, items), 3);
    // the folder, the unrepeated file and the management file that no reader took; the repeat and
    // the registered file get none
    std::vector<std::pair<unsigned int, std::string>> made;
    for (IImageReadItem* item : items) {
        auto* registration = dynamic_cast<DmFileRegisterItem*>(item);
        ASSERT_NE(registration, nullptr);
        const FileRegisterOperator* op = registration->getOperator();
        made.emplace_back(op->getRorozID(), op->getPath());
    }
    EXPECT_EQ(made, (std::vector<std::pair<unsigned int, std::string>>{{999000, disk2 + "/DRAWING"},
                                                                         {999001, disk2 + "/DRAWING/C.P21"},
                                                                         {999001, disk2 + "/B.XML"}}));
    EXPECT_EQ(copied->kind, 3u);
    // the repeat now points at medium 2's copy, with one overlap record
    std::string newest = disk2 + "/DRAWING/A.P21";
    EXPECT_EQ(dmWorkArea->getObjectID(2, newest), earlier->getID());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].record["CheckType"], "0");
    EXPECT_EQ(reports[0].record["ファイル名"], "A.P21");
    EXPECT_EQ(reports[0].record["ObjectID"], std::to_string(earlier->getID()));
    for (IImageReadItem* item : items) delete item;
}

TEST_F(DmRegistration, WithoutTheDefaultStructureMasterTheIrregularReaderCannotBeMade) {
    dmProperties().setProperty("DmSpecClass", MasterItem(std::string("存在しない分類")));
    try {
        OpenIrregularReader reader(indexRule);
        FAIL() << "no exception";
    } catch (const GarnoxException& error) {
        EXPECT_STREQ(error.what(), "初期化に失敗しました。");
    }
}

namespace {

std::string dataSection(const std::string& name, const std::string& file, const std::string& drawing) {
    return "<データ情報><データ名称>" + name + "</データ名称><データファイル名>" + file +
           "</データファイル名><データ区分>測定</データ区分><図面ファイル名>" + drawing + "</図面ファイル名></データ情報>";
}

std::string managementFile(const std::string& sections, const std::string& title = "発注図書①") {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE minidata SYSTEM \"INDEX_T.DTD\">\n"
           "<minidata DTD_version=\"01\"><基礎情報><件名>" + title +
           "</件名><発注年度>2024</発注年度><作成日>2024-05-01</作成日>"
           "<適用要領基準>小型試験要領202404</適用要領基準></基礎情報>" + sections + "</minidata>\n";
}

}  // namespace

TEST_F(DmRegistration, AManagementFileIsReadIntoTheDmTreeWithItsRecords) {
    dmProperties().setProperty("MediaNum", MasterItem(std::string("1")));
    const std::string disk = rz::join(work, "WORK/DISK1");
    ASSERT_TRUE(rz::createFolderTree(disk));
    const std::string xml = rz::join(disk, "INDEX_T.XML");
    rz::test::writeFile(xml, managementFile(dataSection("一覧ｱ", "DATA0001.CSV", "D1.P21") +
                                            dataSection("図面②", "DATA0002.CSV", "D2.P21")));
    listFile(xml, 1);
    // the driver makes the root of the Dm tree before the readers run
    dmHierarchy->appendChild(dmObjects->create(ROROZ_TYPE{product, 0, 0}, 0), nullptr);

    auto* reader = new DmImageReaderImpl(indexRule);
    reader->setXmlPath(xml);
    reader->setMediaNum(1);
    TestRootItem root;
    root.children().push_back(new DmImageReaderItem(&root, reader, 20000));
    reports.clear();
    ASSERT_TRUE(root.action());

    std::map<unsigned int, std::vector<IRoroz*>> byKind;
    for (unsigned int id = 1; id < 100; ++id) {
        if (IRoroz* object = dmObjects->getIRoroz(id)) byKind[object->getType().rorozID].push_back(object);
    }
    for (unsigned int kind : {1201u, 1202u, 1203u, 1206u}) EXPECT_EQ(byKind[kind].size(), 1u) << kind;
    IRoroz* management = byKind[1202].front();
    EXPECT_EQ(management->getName(), "INDEX_T.XML");
    EXPECT_TRUE(management->hasRole(ROLE_MEDIA));
    EXPECT_EQ(dataOf(management).getData("件名"), "発注図書①");
    // the published DTD was put beside the file without a word
    EXPECT_TRUE(FileInfoGetter::isExist(rz::join(disk, "INDEX_T.DTD")));
    // the information record of the file, sent with the object's id
    bool information = false;
    for (CapturedEvent& report : reports) {
        if (report.record["評価"] != Evaluation::Info) continue;
        information = true;
        EXPECT_EQ(report.record["ObjectID"], std::to_string(management->getID()));
    }
    EXPECT_TRUE(information);
    // one record per section, each with its own values
    ASSERT_EQ(byKind[1204].size(), 2u);
    EXPECT_EQ(dataOf(byKind[1204][0]).getData("データ名称"), "一覧ｱ");
    EXPECT_EQ(dataOf(byKind[1204][1]).getData("データ名称"), "図面②");
    EXPECT_EQ(byKind[1204][1]->getName(), "DATA0002.CSV");
}

TEST_F(DmRegistration, AFileMetFirstTakesItsSizeTimePathAndMedium) {
    dmProperties().setProperty("MediaNum", MasterItem(std::string("2")));
    const std::string disk2 = rz::upperPath(rz::join(work, "WORK/DISK2"));
    ASSERT_TRUE(rz::createFolderTree(rz::join(work, "WORK/DISK2/DATA")));
    TreeNode* root = dmHierarchy->appendChild(dmObjects->create(ROROZ_TYPE{product, 0, 0}, 0), nullptr);
    TreeNode* folder = dmHierarchy->appendChild(dmObject(1203, {}, 0, "DATA"), root);
    const struct {
        const char* name;
        size_t bytes;
        int64_t kilobytes;
    } files[] = {{"D1.P21", 1024, 1}, {"D2.P21", 1025, 2}, {"D3.P21", 0, 0}};
    for (const auto& c : files) {
        IRoroz* object = dmObject(1205, {}, 0, c.name);
        dmObjects->changeRoles(object, object->getType().roleType | ROLE_MEDIA);
        dmHierarchy->appendChild(object, folder);
        const std::string path = disk2 + "/DATA/" + c.name;
        rz::test::writeFile(rz::join(work, std::string("WORK/DISK2/DATA/") + c.name), std::string(c.bytes, 'x'));
        // the name is compared without regard to case
        std::string lower = c.name;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        TreeNode* found = DmFileRegistCommonFunction::isRegistTreeNode(disk2 + "/DATA/" + lower, root);
        ASSERT_NE(found, nullptr) << c.name;
        auto& real = dynamic_cast<RorozRealFile&>(found->getReference()->getRole(ROLE_REALFILE));
        EXPECT_EQ(real.getSize(), c.kilobytes) << c.name;
        EXPECT_FALSE(real.getUpdateTime().empty()) << c.name;
        EXPECT_EQ(dynamic_cast<RorozMedia&>(found->getReference()->getRole(ROLE_MEDIA)).getMediaNum(), 2u);
    }
    // a file under another medium's folder keeps that folder and matches nothing
    EXPECT_EQ(DmFileRegistCommonFunction::isRegistTreeNode(rz::upperPath(rz::join(work, "WORK/DISK1")) + "/DATA/D1.P21",
                                                           root),
              nullptr);
}

TEST_F(DmRegistration, AManagementFileInUtf16IsRefusedAndCreatesNothing) {
    dmProperties().setProperty("MediaNum", MasterItem(std::string("1")));
    const std::string disk = rz::join(work, "WORK/DISK1");
    ASSERT_TRUE(rz::createFolderTree(disk));
    const std::string xml = rz::join(disk, "INDEX_T.XML");
    std::string text = managementFile(dataSection("一覧", "DATA0001.CSV", "D1.P21"));
    const std::string declared = "encoding=\"Shift_JIS\"";
    text.replace(text.find(declared), declared.size(), "encoding=\"UTF-16\"");
    const std::u16string wide = rz::toUtf16(text);
    std::string bytes("\xFF\xFE", 2);
    for (char16_t c : wide) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    rz::test::writeFile(xml, bytes);
    listFile(xml, 1);
    dmHierarchy->appendChild(dmObjects->create(ROROZ_TYPE{product, 0, 0}, 0), nullptr);

    auto* reader = new DmImageReaderImpl(indexRule);
    reader->setXmlPath(xml);
    reader->setMediaNum(1);
    TestRootItem root;
    root.children().push_back(new DmImageReaderItem(&root, reader, 20000));
    reports.clear();
    root.action();
    // the root alone: no object of the file was made
    EXPECT_EQ(dmObjects->getIRoroz(2), nullptr);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].record["評価"], Evaluation::Error);
    EXPECT_NE(reports[0].record["メッセージ"].find("文字コードをShift_JISに変更してください。"), std::string::npos);
}

TEST_F(DmRegistration, AManagementFileThatDiffersFromTheFirstMediumsIsReported) {
    dmHierarchy->appendChild(dmObjects->create(ROROZ_TYPE{product, 0, 0}, 0), nullptr);
    auto readMedium = [&](unsigned int medium, const std::string& title) {
        dmProperties().setProperty("MediaNum", MasterItem(std::to_string(medium)));
        const std::string disk = rz::join(work, "WORK/DISK" + std::to_string(medium));
        EXPECT_TRUE(rz::createFolderTree(disk));
        const std::string xml = rz::join(disk, "INDEX_T.XML");
        rz::test::writeFile(xml, managementFile(dataSection("一覧", "DATA0001.CSV", "D1.P21"), title));
        auto* entry = new WorkAreaManager::WorkAreaObject();
        entry->path = rz::upperPath(xml);
        entry->kind = 1;
        entry->mediaNo = medium;
        dmWorkArea->appendObject(entry);
        auto* reader = new DmImageReaderImpl(indexRule);
        reader->setXmlPath(entry->path);
        reader->setMediaNum(medium);
        TestRootItem root;
        root.children().push_back(new DmImageReaderItem(&root, reader, 20000));
        reports.clear();
        return root.action();
    };
    ASSERT_TRUE(readMedium(1, "発注図書"));
    ASSERT_TRUE(readMedium(2, "別の発注図書"));
    std::vector<std::string> messages;
    for (CapturedEvent& report : reports) {
        if (report.record["評価"] == Evaluation::Error) messages.push_back(report.record["メッセージ"]);
    }
    EXPECT_EQ(messages, std::vector<std::string>{"1枚目と2枚目の管理ファイル[INDEX_T.XML]の内容が異なります。"});
}

namespace {

// The stand-in of the SXF access library, loaded by path and freed at the end.
class DraftlinkStub {
public:
    explicit DraftlinkStub(const char* folder)
        : m_module(LoadLibrary((std::string(ROROZ_TEST_BINARY_DIR) + "/stubs/" + folder + "/Draftlink.so").c_str())) {}
    ~DraftlinkStub() {
        if (m_module != nullptr) FreeLibrary(m_module);
    }
    HMODULE get() const { return m_module; }

private:
    HMODULE m_module;
};

}  // namespace

TEST_F(DmRegistration, SxfPropertiesAreAskedOnlyOfADrawingWithALibraryThatAnswers) {
    const std::string drawing = rz::join(image, "W0001.P21");
    IRoroz* object = dmFile(1205, drawing);
    ASSERT_NE(object, nullptr);
    Xcs270XmlNode sxf = source("<データ情報><SXFファイルの保存バージョン/></データ情報>");
    Xcs270XmlNode other = source("<データ情報><データ名称>図面</データ名称></データ情報>");
    DraftlinkStub stub("draftlink");
    DraftlinkStub bare("draftlink-bare");
    ASSERT_NE(stub.get(), nullptr);
    ASSERT_NE(bare.get(), nullptr);

    // nothing to ask: no saved version in the data, or no library
    EXPECT_TRUE(DmFileRegistCommonFunction::setOriginalItem(object, other, stub.get()));
    EXPECT_TRUE(DmFileRegistCommonFunction::setOriginalItem(object, sxf, nullptr));
    // the drawing is not there
    EXPECT_FALSE(DmFileRegistCommonFunction::setOriginalItem(object, sxf, stub.get()));
    rz::test::writeFile(drawing, "2\nSXF3.1\n\n0\n");
    // a library without ordinal 1
    EXPECT_FALSE(DmFileRegistCommonFunction::setOriginalItem(object, sxf, bare.get()));
    // a drawing the library cannot read changes nothing
    EXPECT_TRUE(DmFileRegistCommonFunction::setOriginalItem(object, sxf, stub.get()));
    rz::test::writeFile(drawing, "0\nSXF3.1\nW0001.SAF\n2\n");
    EXPECT_TRUE(DmFileRegistCommonFunction::setOriginalItem(object, sxf, stub.get()));
}
