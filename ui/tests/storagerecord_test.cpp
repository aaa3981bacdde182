// The storage record that the reading page writes at the end of a reading in registration mode:
// the medium's item of DrevonHokanData.xml, found by its management folder (case ignored) or
// appended, filled from the keep items marked "保存" 1.
#include "TarrowFixture.h"

#include <tarrow/InspectedTreeXmlCreator.h>
#include <tarrow/MediaReadMidstPageSubject.h>

#include <brume/BrumeException.h>

#include <brume/CoreMain.h>
#include <garnox/MediaInfoItem.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/modal.h>
#include <win32/path.h>

#include <memory>

using namespace tarrow_test;

namespace {

const char* const kKeepCommon = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<keepcommon>
  <example><keepitem><対象/><表示項目名/><XML保存項目名/><保存/></keepitem></example>
  <keepitem><対象>リストトップ</対象><表示項目名>保管管理</表示項目名><XML保存項目名>保管管理</XML保存項目名><保存>1</保存></keepitem>
  <keepitem><対象>リストトップ</対象><表示項目名>保管種別</表示項目名><XML保存項目名>保管種別</XML保存項目名><保存>1</保存></keepitem>
  <keepitem><対象>リストトップ</対象><表示項目名>名称</表示項目名><XML保存項目名>名称</XML保存項目名><保存>1</保存></keepitem>
  <keepitem><対象>リストトップ</対象><表示項目名>発注年度</表示項目名><XML保存項目名>発注年度</XML保存項目名><保存>1</保存></keepitem>
  <keepitem><対象>リストトップ</対象><表示項目名>登録番号</表示項目名><XML保存項目名>登録番号</XML保存項目名><保存>1</保存></keepitem>
  <keepitem><対象>リストエンド</対象><表示項目名>備考</表示項目名><XML保存項目名>備考</XML保存項目名><保存>01</保存></keepitem>
</keepcommon>
)";

class StorageRecord : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        CoreMain::setHokan(product, 1, "", "");
        const std::string conf = CoreMain::getMasterPath(product) + "/CONF";
        ASSERT_TRUE(rz::createFolderTree(conf));
        keepCommon = conf + "/KEEPCOMMON.XML";
        rz::test::writeFile(keepCommon, kKeepCommon);
        workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        workArea->setProperties(new Properties());
        add(MANAGER_WORKAREA, workArea);
        media = new MediaInfoManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO});
        add(MANAGER_MEDIA_INFO, media);
        root = rz::test::makeTempDir("mediaroot");
        media->setMediaInfoRootPath(root);
        dataFile = root + "/DrevonHokanData.xml";
        rz::setMessageBoxScript([this](const rz::MessageBoxCall& call) {
            boxes.push_back(call.text);
            return IDOK;
        });
    }
    void TearDown() override {
        rz::setMessageBoxScript({});
        workArea->setMediaInfo(nullptr);
        TarrowFixture::TearDown();
    }
    void set(const char* key, const std::string& value) { workArea->getProperties().setProperty(key, MasterItem(value)); }
    // The work area's medium: the one of the folder, with its id.
    void medium(unsigned int id, const std::string& folder) {
        item = MediaInfoItem();
        item.id = id;
        item.folder = folder;
        item.name = "試験業務";
        item.properties.setProperty("登録番号", MasterItem(std::string("R-7")));
        workArea->setMediaInfo(&item);
    }
    // One reading's end: the medium of the folder, with its id.
    bool save(unsigned int id, const std::string& folder) {
        medium(id, folder);
        MediaReadMidstPageSubject subject(product);
        MediaReadMidstPageSubjectFilter filter(&subject);
        return filter.saveHokanData();
    }
    // Every item of the data file: its id and its elements' texts.
    std::vector<std::map<std::string, std::string>> items() {
        std::vector<std::map<std::string, std::string>> found;
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        if (!document->load(dataFile, false)) return found;
        const Xcs270XmlNodeList list = document->getDocument().getElementsByTagName("item");
        for (int i = 0; i < list.getLength(); ++i) {
            std::map<std::string, std::string> values;
            values["@id"] = list.item(i).getAttribute("id");
            for (Xcs270XmlNode child = list.item(i).getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
                if (child.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) continue;
                const Xcs270XmlNode text = child.getFirstChild();
                values[child.getValue()] = text.isNull() ? "" : text.getValue();
            }
            found.push_back(values);
        }
        return found;
    }

    WorkAreaManager* workArea = nullptr;
    MediaInfoManager* media = nullptr;
    MediaInfoItem item;
    std::string root;
    std::string keepCommon;
    std::string dataFile;
    std::vector<std::string> boxes;
};

TEST_F(StorageRecord, AMediumIsUpdatedByItsFolderIgnoringCaseElseAppended) {
    set("AutoRegist", "1");
    set("KeepSeed", "S1");
    set("KeepOrderYear", "2024");
    ASSERT_TRUE(save(5, "WORK0005"));
    std::vector<std::map<std::string, std::string>> found = items();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["@id"], "5");
    EXPECT_EQ(found[0]["管理フォルダ"], "WORK0005");
    EXPECT_EQ(found[0]["保管管理"], "自動登録");
    EXPECT_EQ(found[0]["保管種別"], "S1");
    EXPECT_EQ(found[0]["名称"], "試験業務");
    EXPECT_EQ(found[0]["発注年度"], "2024");
    EXPECT_EQ(found[0]["登録番号"], "R-7");      // the medium's own value
    EXPECT_EQ(found[0].count("備考"), 0u);       // "保存" 01 is not 1

    // the same folder in other letters: the item is updated; an empty value leaves its text
    set("KeepSeed", "");
    set("KeepOrderYear", "");
    ASSERT_TRUE(save(6, "work0005"));
    found = items();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["@id"], "6");
    EXPECT_EQ(found[0]["保管管理"], "未登録");  // AutoRegist without KeepSeed
    EXPECT_EQ(found[0]["発注年度"], "2024");
    EXPECT_EQ(found[0]["保管種別"], "S1");

    set("AutoRegist", "0");
    set("KeepSeed", "S2");
    ASSERT_TRUE(save(7, "WORK0007"));
    found = items();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1]["管理フォルダ"], "WORK0007");
    EXPECT_EQ(found[1]["保管管理"], "未登録");
    EXPECT_TRUE(boxes.empty());
    EXPECT_NE(GetFileAttributesA(dataFile.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

TEST_F(StorageRecord, WithoutTheKeepMasterOrWithABrokenFileNothingIsWritten) {
    DeleteFileA(keepCommon.c_str());
    EXPECT_FALSE(save(5, "WORK0005"));
    EXPECT_EQ(boxes, std::vector<std::string>{"保管管理情報の保存に失敗しました。"});
    EXPECT_EQ(GetFileAttributesA(dataFile.c_str()), INVALID_FILE_ATTRIBUTES);

    rz::test::writeFile(keepCommon, kKeepCommon);
    boxes.clear();
    rz::test::writeFile(dataFile, "<HokanData><item>");
    EXPECT_FALSE(save(5, "WORK0005"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0], "保管管理情報の保存に失敗しました。");  // the opening's own message
    EXPECT_EQ(rz::test::readFile(dataFile), "<HokanData><item>");
}

TEST_F(StorageRecord, TheReadingEndWritesTheInspectedTreeWhateverBecameOfTheRecord) {
    struct Case {
        const char* name;
        bool keepMaster;
        const char* dataFile;  // null: none there
        const char* box;       // null: none, "*": the opening's own message
    };
    const Case cases[] = {
        {"no KEEPCOMMON.XML", false, nullptr, "保管管理情報の保存に失敗しました。"},
        {"data file not well formed", true, "<HokanData><item>", "*"},
        {"record written", true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string work = rz::test::makeTempDir("workarea");
        set("WorkPath", work);
        if (c.keepMaster) {
            rz::test::writeFile(keepCommon, kKeepCommon);
        } else {
            DeleteFileA(keepCommon.c_str());
        }
        DeleteFileA(dataFile.c_str());
        if (c.dataFile != nullptr) rz::test::writeFile(dataFile, c.dataFile);
        boxes.clear();
        medium(5, "WORK0005");
        MediaReadMidstPageSubject subject(product);
        MediaReadMidstPageSubjectFilter filter(&subject);

        EXPECT_TRUE(filter.onMediaReadEnd(nullptr));
        if (c.box == nullptr) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            if (std::string(c.box) == "*") {
                EXPECT_NE(boxes[0], "保管管理情報の保存に失敗しました。");
            } else {
                EXPECT_EQ(boxes[0], c.box);
            }
        }
        if (c.dataFile != nullptr) {
            EXPECT_EQ(rz::test::readFile(dataFile), c.dataFile);  // left as it was
        } else {
            EXPECT_EQ(GetFileAttributesA(dataFile.c_str()) != INVALID_FILE_ATTRIBUTES, c.box == nullptr);
        }
        EXPECT_NE(GetFileAttributesA((work + "/HOKAN/inspected_tree.xml").c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

TEST_F(StorageRecord, WithoutMediumInformationNoRecordIsKept) {
    MediaReadMidstPageSubject subject(product);
    MediaReadMidstPageSubjectFilter filter(&subject);
    EXPECT_FALSE(filter.saveHokanData());
    EXPECT_EQ(GetFileAttributesA(dataFile.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace

namespace {

// The inspected tree's first half: the thumbnails and first-page metafiles of "WORK" mirrored
// into "HOKAN", and a tree file even when no inspection view has been built.
class InspectedTree : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        work = rz::test::makeTempDir("workarea");
        workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        auto* properties = new Properties();
        properties->setProperty("WorkPath", MasterItem(work));
        workArea->setProperties(properties);
        add(MANAGER_WORKAREA, workArea);
    }
    bool exists(const std::string& relative) {
        return GetFileAttributesA((work + "/" + relative).c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    std::string work;
    WorkAreaManager* workArea = nullptr;
};

TEST_F(InspectedTree, ThumbnailsAndFirstPageMetafilesAreMirroredIntoHokan) {
    ASSERT_TRUE(rz::createFolderTree(work + "/WORK/PHOTO/PIC"));
    for (const char* name : {"A.~THU", "A.~IMG(P1)", "B.~PRA(P1)", "C.~PRA(P2)", "D.~thu", "E.JPG"})
        rz::test::writeFile(work + "/WORK/PHOTO/PIC/" + name, name);
    InspectedTreeXmlCreator tree;
    ASSERT_TRUE(tree.collect());
    EXPECT_EQ(rz::test::readFile(work + "/HOKAN/PHOTO/PIC/A.JPG"), "A.~THU");
    EXPECT_EQ(rz::test::readFile(work + "/HOKAN/PHOTO/PIC/B.EMF"), "B.~PRA(P1)");
    EXPECT_TRUE(exists("HOKAN/PHOTO/PIC/D.~thu"));  // renamed only when written in capitals
    EXPECT_FALSE(exists("HOKAN/PHOTO/PIC/C.~PRA(P2)"));
    EXPECT_FALSE(exists("HOKAN/PHOTO/PIC/C.EMF"));
    EXPECT_FALSE(exists("HOKAN/PHOTO/PIC/E.JPG"));
    // no storage-registration settings beside the program: the sources stay
    EXPECT_TRUE(exists("WORK/PHOTO/PIC/A.~THU"));
    EXPECT_TRUE(exists("WORK/PHOTO/PIC/A.~IMG(P1)"));

    // no inspection view: the tree file holds the empty top list alone
    EXPECT_TRUE(tree.createXml());
    const std::string written = rz::test::readFile(work + "/HOKAN/inspected_tree.xml");
    EXPECT_NE(written.find("inspected_tree.xsl"), std::string::npos);
    EXPECT_NE(written.find("<item_list/>"), std::string::npos);
    EXPECT_EQ(written.find("<item>"), std::string::npos);
}

// "ThumbDel" of the storage-registration program's settings (Wendle/Wendle.ini in the
// application folder): only the value 1 has the sources of each copy made deleted from "WORK".
TEST_F(InspectedTree, ThumbDelOneDeletesTheSourcesOfEachCopyMade) {
    struct Case {
        const char* name;
        const char* settings;
        bool deletes;
    };
    const Case cases[] = {
        {"no key", "[opt]\r\nAutoRegist=1\r\n", false},
        {"0", "[opt]\r\nThumbDel=0\r\n", false},
        {"2", "[opt]\r\nThumbDel=2\r\n", false},
        {"other section", "[misc]\r\nThumbDel=1\r\n", false},
        {"1", "[opt]\r\nThumbDel=1\r\n", true},
        {"01", "[opt]\nThumbDel=01\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string app = rz::test::makeTempDir("app");
        ASSERT_TRUE(rz::createFolderTree(app + "/Wendle"));
        rz::test::writeFile(app + "/Wendle/Wendle.ini", c.settings);
        rz::test::ScopedEnvironment environment({{"ROROZ_APP_DIR", rz::osPath(app).c_str()}});
        rz::removeTree(work + "/WORK", work);
        rz::removeTree(work + "/HOKAN", work);
        ASSERT_TRUE(rz::createFolderTree(work + "/WORK/PHOTO/PIC"));
        for (const char* name : {"A.~THU", "A.~IMG(P1)", "B.~PRA(P1)", "B.~PRA(P2)", "E.JPG", "F.~THU", "F.~IMG(P1)"})
            rz::test::writeFile(work + "/WORK/PHOTO/PIC/" + name, name);
        // a folder where F's copy goes: that copy fails
        ASSERT_TRUE(rz::createFolderTree(work + "/HOKAN/PHOTO/PIC/F.JPG"));

        InspectedTreeXmlCreator tree;
        ASSERT_TRUE(tree.collect());
        EXPECT_EQ(rz::test::readFile(work + "/HOKAN/PHOTO/PIC/A.JPG"), "A.~THU");
        EXPECT_EQ(rz::test::readFile(work + "/HOKAN/PHOTO/PIC/B.EMF"), "B.~PRA(P1)");
        // the thumbnail, the first page's image beside it, the first-page metafile
        EXPECT_EQ(exists("WORK/PHOTO/PIC/A.~THU"), !c.deletes);
        EXPECT_EQ(exists("WORK/PHOTO/PIC/A.~IMG(P1)"), !c.deletes);
        EXPECT_EQ(exists("WORK/PHOTO/PIC/B.~PRA(P1)"), !c.deletes);
        // never mirrored, or their copy failed: kept
        for (const char* kept : {"B.~PRA(P2)", "E.JPG", "F.~THU", "F.~IMG(P1)"})
            EXPECT_TRUE(exists(std::string("WORK/PHOTO/PIC/") + kept)) << kept;

        // a later writing finds nothing left to mirror and keeps the copies made
        InspectedTreeXmlCreator again;
        ASSERT_TRUE(again.collect());
        EXPECT_EQ(rz::test::readFile(work + "/HOKAN/PHOTO/PIC/A.JPG"), "A.~THU");
        EXPECT_EQ(rz::test::readFile(work + "/HOKAN/PHOTO/PIC/B.EMF"), "B.~PRA(P1)");
    }
}

TEST_F(InspectedTree, WithoutTheWorkAreaManagerCollectingFails) {
    drop(MANAGER_WORKAREA);
    InspectedTreeXmlCreator tree;
    EXPECT_THROW(tree.collect(), BrumeException);
}

}  // namespace
