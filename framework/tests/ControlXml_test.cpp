// Control XML files: record lookups, the cache marks, and the control-XML manager saving the
// caches and restoring the links in a fresh process.
#include "SchemaFixture.h"

#include <garnox/RorozXmlData.h>

#include <brume/BrumeException.h>

#include <win32/path.h>

#include <cstdlib>
#include <list>
#include <string>

using garnox_test::SchemaFixture;

namespace {

const char kChildMark[] = "ROROZ_CONTROLXML_CHILD_WORK";

class ControlXmlTest : public SchemaFixture {
protected:
    void SetUp() override {
        SchemaFixture::SetUp();
        setUpWorkFolder(rz::test::makeTempDir("work"));
    }

    IRoroz* record(unsigned int id) { return make(1, ROLE_XMLDATA, id); }

    // A control file over an index file written to `medium`, a folder outside the work folder.
    ControlXmlFile* readMediumIndex(const std::string& medium) {
        rz::test::writeFile(medium + "/INDEX_D.XML", garnox_test::indexXml());
        rz::test::writeFile(medium + "/INDEX_D.DTD", "<!ELEMENT constdata ANY>");
        auto* file = new ControlXmlFile();
        file->setDomData(loadDocument(medium + "/INDEX_D.XML").release());
        return file;
    }
};

// Opens the protected search.
class InspectableManager : public ControlXmlManager {
public:
    using ControlXmlManager::ControlXmlManager;
    using ControlXmlManager::getMediaNum;
};

}  // namespace

TEST_F(ControlXmlTest, RecordValuesAreReadByObjectId) {
    std::unique_ptr<ControlXmlFile> file(readIndex(1));
    // 工事名称 holds text: it is searched from its parent.
    XmlDOMDocument& document = *file->getDomData();
    file->setDataNode(7, element(document, "工事名称"));

    const struct {
        unsigned int id;
        const char* tag;
        const char* expected;
    } values[] = {
        {3, "図面ファイル名", "D0001.P21"},
        {4, "図面ファイル名", "D0002.P21"},  // its own record, not the first of the file
        {12, "西側境界座標経度", "1393000"},
        {7, "工事名称", "橋梁補修工事"},
        {12, "図面名", ""},
        {99, "図面ファイル名", ""},
        {3, "", ""},
    };
    for (const auto& v : values) {
        EXPECT_EQ(file->getData(v.id, v.tag), std::string(v.expected)) << v.id << " " << v.tag;
    }
    EXPECT_EQ(file->getData(3, "図面名", "種別"), "平面図");
    EXPECT_EQ(file->getData(4, "図面名", "種別"), "");
    EXPECT_EQ(file->getData(99, "図面名", "種別"), "");

    // all values of a record that holds text come from its parent too
    std::list<std::string> names;
    EXPECT_TRUE(file->getData(7, "工事名称", names));
    EXPECT_EQ(names, (std::list<std::string>{"橋梁補修工事"}));

    std::list<std::string> kinds{"前"};
    EXPECT_TRUE(file->getData(3, "追加図面種類", kinds));
    EXPECT_EQ(kinds, (std::list<std::string>{"前", "一", "二"}));
    EXPECT_TRUE(file->getData(99, "追加図面種類", kinds));
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_FALSE(file->getData(3, "", kinds));

    EXPECT_TRUE(file->getDataNode(99).isNull());
    EXPECT_EQ(file->getDataNode(3), element(document, "図面情報", 0));

    // The record elements go with their document.
    EXPECT_TRUE(file->deleteDomData());
    EXPECT_FALSE(file->hasDomData());
    EXPECT_TRUE(file->getDataNode(3).isNull());
    EXPECT_EQ(file->getData(3, "図面ファイル名"), "");
}

TEST_F(ControlXmlTest, MarksAreTheSystemsOwnAndTheDoctypeGoes) {
    std::unique_ptr<ControlXmlFile> file(readIndex(1));
    ASSERT_TRUE(file->serialize());
    XmlDOMDocument& document = *file->getDomData();
    EXPECT_EQ(element(document, "工事件名等").getAttribute("dennoobjectid"), "12");
    EXPECT_EQ(element(document, "図面情報", 0).getAttribute("dennoobjectid"), "3");
    EXPECT_EQ(element(document, "図面情報", 1).getAttribute("dennoobjectid"), "4");
    EXPECT_FALSE(element(document, "工事名称").hasAttribute("dennoobjectid"));

    const std::string cache = indexPath(1) + ".DCXML";
    ASSERT_TRUE(document.save(cache, true));
    const std::string text = rz::test::readFile(cache);
    EXPECT_EQ(text.find("DOCTYPE"), std::string::npos);
    EXPECT_EQ(text.find("dennoobjectid=\"3\""), text.rfind("dennoobjectid=\"3\""));
}

TEST_F(ControlXmlTest, ManagerKeepsEntriesInOrderAndRemovesByBothKeys) {
    EXPECT_TRUE(controls->serialize());  // nothing to write
    ControlXmlFile* first = readIndex(1);
    ControlXmlFile* second = readIndex(2);
    ASSERT_TRUE(controls->addControlXmlFile(first, 20, 1));
    ASSERT_TRUE(controls->addControlXmlFile(second, 20, 2));
    EXPECT_EQ(first->getPath(), indexPath(1));
    EXPECT_EQ(controls->getControlXmlFile(20), first);
    EXPECT_EQ(controls->getControlXmlFile(20, 2), second);
    EXPECT_EQ(controls->getControlXmlFile(21), nullptr);

    EXPECT_FALSE(controls->removeControlXmlFile(20, 3));
    EXPECT_TRUE(controls->removeControlXmlFile(20, 1));
    EXPECT_EQ(controls->getControlXmlFile(20), second);
    EXPECT_TRUE(controls->unload());
    EXPECT_EQ(controls->getControlXmlFile(20), nullptr);
}

TEST_F(ControlXmlTest, CachesAreWrittenOnlyInsideTheWorkFolderAndNotTwice) {
    // A document read from a cache (any case of the extension) is on disk already.
    const std::string cached = indexPath(2) + ".dcxml";
    rz::test::writeFile(cached, "<constdata/>");
    auto* fromCache = new ControlXmlFile();
    fromCache->setDomData(loadDocument(cached).release());
    ASSERT_TRUE(controls->addControlXmlFile(fromCache, 21, 2));
    ASSERT_TRUE(controls->addControlXmlFile(readIndex(1), 20, 1));
    ASSERT_TRUE(controls->serialize());
    EXPECT_TRUE(rz::test::fileExists(indexPath(1) + ".DCXML"));
    EXPECT_FALSE(rz::test::fileExists(cached + ".DCXML"));

    // A management file outside the work folder (a medium) gets no cache beside it.
    const std::string medium = rz::test::makeTempDir("medium");
    ControlXmlFile* outside = readMediumIndex(medium);
    ASSERT_TRUE(controls->addControlXmlFile(outside, 30, 1));
    EXPECT_FALSE(controls->serialize());
    EXPECT_FALSE(rz::test::fileExists(medium + "/INDEX_D.XML.DCXML"));
    EXPECT_EQ(logLinesWith("INDEX_D.XML.DCXMLのシリアライズに失敗しました。").size(), 1u);
}

namespace {

// Every value read that a record answers, in one text: the same before and after its file went
// to disk.
std::string valuesOf(ControlXmlFile& file) {
    std::string all;
    for (unsigned int id : {3u, 4u, 7u, 8u, 12u, 99u}) {
        for (const char* tag : {"図面ファイル名", "工事名称", "西側境界座標経度", "図面名", "追加図面種類", "境界座標情報", ""}) {
            std::list<std::string> values{"before"};
            const bool listed = file.getData(id, tag, values);
            all += std::to_string(id) + tag + "=" + file.getData(id, tag) + "|" + file.getData(id, tag, "種別") + "|" +
                   (listed ? "t" : "f");
            for (const std::string& value : values) all += "," + value;
            all += "\n";
        }
    }
    return all;
}

}  // namespace

TEST_F(ControlXmlTest, AFileKeptOnDiskAnswersFromMemoryAndLoadsItsDocumentWhenAsked) {
    ControlXmlFile* file = readIndex(1);
    XmlDOMDocument& document = *file->getDomData();
    file->setDataNode(7, element(document, "工事名称"));  // a record that holds text
    file->setDataNode(8, Xcs270XmlNode());               // a record without element
    ASSERT_TRUE(controls->addControlXmlFile(file, 20, 1));
    const std::string inMemory = valuesOf(*file);

    EXPECT_EQ(controls->keepDocumentsOnDisk(), 1u);
    EXPECT_TRUE(file->isOnDisk());
    EXPECT_TRUE(file->hasDomData());
    const std::string cache = indexPath(1) + ".DCXML";
    const std::string written = rz::test::readFile(cache);
    // the cache is what the save writes of the same records (the forged mark of 工事名称 gone)
    std::unique_ptr<ControlXmlFile> saved(readIndex(1));
    saved->setDataNode(7, element(*saved->getDomData(), "工事名称"));
    ASSERT_TRUE(saved->serialize());
    ASSERT_TRUE(saved->getDomData()->save(indexPath(2) + ".DCXML", true));
    EXPECT_EQ(written, rz::test::readFile(indexPath(2) + ".DCXML"));
    EXPECT_NE(written.find("dennoobjectid=\"7\""), std::string::npos);
    EXPECT_EQ(valuesOf(*file), inMemory);
    EXPECT_EQ(controls->keepDocumentsOnDisk(), 0u);
    // the save leaves the cache as it was written
    EXPECT_TRUE(controls->serialize());
    EXPECT_EQ(rz::test::readFile(cache), written);

    // asking for a record element loads the cache and links the records again
    EXPECT_EQ(file->getDataNode(4).getValue(), "図面情報");
    EXPECT_FALSE(file->isOnDisk());
    EXPECT_TRUE(file->getDataNode(8).isNull());
    EXPECT_EQ(valuesOf(*file), inMemory);
    ASSERT_NE(file->getDomData(), nullptr);
    EXPECT_EQ(file->getDomData()->getDocument().getDocumentElement().getValue(), "constdata");
    EXPECT_TRUE(controls->serialize());
    EXPECT_EQ(rz::test::readFile(cache), written);
}

TEST_F(ControlXmlTest, DocumentsThatOtherFilesLinkToOrOutsideTheWorkFolderStayInMemory) {
    ControlXmlFile* first = readIndex(1);
    ControlXmlFile* second = readIndex(2);
    // a record of the second file lies in the first file's document
    second->setDataNode(30, element(*first->getDomData(), "図面情報", 1));
    ASSERT_TRUE(controls->addControlXmlFile(first, 20, 1));
    ASSERT_TRUE(controls->addControlXmlFile(second, 21, 2));
    const std::string medium = rz::test::makeTempDir("medium");
    ControlXmlFile* outside = readMediumIndex(medium);
    ASSERT_TRUE(controls->addControlXmlFile(outside, 30, 1));

    EXPECT_EQ(controls->keepDocumentsOnDisk(), 0u);
    EXPECT_FALSE(first->isOnDisk());
    EXPECT_FALSE(second->isOnDisk());
    EXPECT_FALSE(outside->isOnDisk());
    EXPECT_EQ(second->getData(30, "図面ファイル名"), "D0002.P21");
    EXPECT_FALSE(rz::test::fileExists(medium + "/INDEX_D.XML.DCXML"));
}

TEST_F(ControlXmlTest, MediumNumberComesFromTheDiskFolder) {
    InspectableManager manager(MANAGER_TYPE{product, 5});
    EXPECT_EQ(manager.getMediaNum(work + "/WORK/DISK03/SUB/INDEX_D.XML"), 3u);
    EXPECT_EQ(manager.getMediaNum(work + "/WORK/DISK2/INDEX_D.XML"), 2u);
    EXPECT_EQ(manager.getMediaNum(work + "/WORK/INDEX_D.XML"), 0u);
    EXPECT_EQ(manager.getMediaNum("/elsewhere/WORK/DISK2/INDEX_D.XML"), 0u);
}

TEST_F(ControlXmlTest, CacheThatDoesNotParseStopsTheRestore) {
    rz::test::writeFile(indexPath(1) + ".DCXML", "<constdata><unclosed></constdata>");
    EXPECT_FALSE(controls->deserialize());
    EXPECT_EQ(logLinesWith(indexPath(1) + "のデシリアライズに失敗しました。").size(), 1u);
    EXPECT_EQ(controls->getControlXmlFile(0), nullptr);

    drop(workArea);
    workArea = nullptr;
    EXPECT_THROW(controls->deserialize(), BrumeException);
}

TEST_F(ControlXmlTest, SavedCachesRestoreTheLinksInAFreshProcess) {
    IRoroz* index = record(12);
    IRoroz* drawing = record(3);
    ControlXmlFile* first = readIndex(1);
    ControlXmlFile* second = readIndex(2);
    ASSERT_TRUE(controls->addControlXmlFile(first, 20, 1));
    ASSERT_TRUE(controls->addControlXmlFile(second, 21, 2));
    static_cast<RorozXmlData&>(index->getRole(ROLE_XMLDATA)).setControlFile(first);
    static_cast<RorozXmlData&>(drawing->getRole(ROLE_XMLDATA)).setControlFile(first);
    ASSERT_TRUE(controls->serialize());
    ASSERT_TRUE(rz::test::fileExists(indexPath(1) + ".DCXML"));
    ASSERT_TRUE(rz::test::fileExists(indexPath(2) + ".DCXML"));

    setenv(kChildMark, work.c_str(), 1);
    const int status = rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=ControlXmlCacheChild.*"});
    unsetenv(kChildMark);
    EXPECT_EQ(status, 0);
}

namespace {
class ControlXmlCacheChild : public SchemaFixture {};
}  // namespace

// Runs in the process that the test above starts, over the work folder it saved.
TEST_F(ControlXmlCacheChild, RestoresTheLinks) {
    const char* saved = std::getenv(kChildMark);
    if (!saved) GTEST_SKIP() << "started by ControlXmlTest.SavedCachesRestoreTheLinksInAFreshProcess";
    setUpWorkFolder(saved);
    // As the work area reads its object list back: the objects and the management files' ids.
    IRoroz* index = make(1, ROLE_XMLDATA, 12);
    IRoroz* drawing = make(1, ROLE_XMLDATA, 3);
    IRoroz* plain = make(1, 0, 4);
    for (unsigned int disk : {1u, 2u}) {
        auto* entry = new WorkAreaManager::WorkAreaObject();
        entry->path = rz::upperPath(indexPath(disk));
        entry->mediaNo = disk;
        entry->objectID = 19 + disk;
        entry->kind = 1;
        workArea->appendObject(entry);
    }

    ASSERT_TRUE(controls->deserialize());
    ControlXmlFile* first = controls->getControlXmlFile(20, 1);
    ControlXmlFile* second = controls->getControlXmlFile(21, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getPath(), rz::upperPath(indexPath(1)));
    EXPECT_EQ(first->getHash(), 0u);

    // The objects of both media are linked; the last restored file wins the link.
    auto& indexData = static_cast<RorozXmlData&>(index->getRole(ROLE_XMLDATA));
    auto& drawingData = static_cast<RorozXmlData&>(drawing->getRole(ROLE_XMLDATA));
    EXPECT_EQ(indexData.getControlFile(), second);
    EXPECT_EQ(drawingData.getData("図面ファイル名"), "D0001.P21");
    EXPECT_EQ(indexData.getData("北側境界座標緯度"), "354000");
    // An element whose object has no record role is kept but links nothing.
    EXPECT_FALSE(first->getDataNode(4).isNull());
    EXPECT_FALSE(plain->hasRole(ROLE_XMLDATA));
    // The forged mark of the delivered file did not survive the save.
    EXPECT_EQ(first->getDataNode(3).getValue(), "図面情報");

    // Restored documents are on disk already: saving again writes nothing new.
    const std::string before = rz::test::readFile(indexPath(1) + ".DCXML");
    EXPECT_TRUE(controls->serialize());
    EXPECT_EQ(rz::test::readFile(indexPath(1) + ".DCXML"), before);
}
