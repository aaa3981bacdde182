// The management-file reader on the mini guideline: a medium read into a work area made by the
// work-area manager, the objects and records it gives, the published DTD, the completion in
// memory, the value|path form, encodings, bad files and missing masters.
#include "DeliveryTree.h"
#include "ReaderFixture.h"

#include <moldo/BranchItem.h>
#include <moldo/FileRegisterItem.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/RuleImpl.h>

#include <brume/IMaster.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/text.h>

#include <map>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

// The protected steps that the tests call one by one.
class OpenReader : public ImageReaderImpl {
public:
    using ImageReaderImpl::ImageReaderImpl;
    using ImageReaderImpl::getMediaPath;
    using ImageReaderImpl::getPath;
    using ImageReaderImpl::isLoadXml;
    using ImageReaderImpl::isRegistOrgFile;
    using ImageReaderImpl::makeFolderPath;
    using ImageReaderImpl::makeParentFolderPath;
    using ImageReaderImpl::getStructMasterOperator;
    XmlDOMDocument* document() { return m_xmlDom; }
    const std::list<std::pair<int, Properties*>>& pending() const { return m_checkReports; }
};

class RuleWithout : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return nullptr; }
};

std::string record(const std::string& name, const std::string& file, const std::string& kind = "測定") {
    return "  <データ情報>\n    <データ名称>" + name + "</データ名称>\n    <データファイル名>" + file +
           "</データファイル名>\n    <データ区分>" + kind + "</データ区分>\n  </データ情報>\n";
}

// INDEX_T.XML with the given records (UTF-8 here, written as CP932).
std::string indexXml(const std::string& records, const std::string& doctype = "<!DOCTYPE minidata SYSTEM \"INDEX_T.DTD\">") {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n" + doctype +
           "\n<minidata DTD_version=\"01\">\n  <基礎情報>\n    <件名>小型試験業務</件名>\n    <発注年度>2024</発注年度>\n"
           "    <作成日>2024-05-01</作成日>\n    <適用要領基準>小型試験要領202404</適用要領基準>\n  </基礎情報>\n" +
           records + "</minidata>\n";
}

class MoldoImageReader : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        rootNode = makeRoot();
    }
    // The readers go before the rules whose masters they read.
    void TearDown() override {
        job.reset();
        ReaderFixture::TearDown();
    }

    // A reader of the medium's management file (its work copy unless `path` is given).
    OpenReader* newReader(unsigned int medium = 1, const std::string& path = std::string(), IRule* rule = nullptr) {
        auto* reader = new OpenReader(rule != nullptr ? rule : indexRule());
        setUpReader(*reader, path.empty() ? workCopy("INDEX_T.XML", medium) : path, medium);
        return reader;
    }

    // Runs the reader under a root item as the reading does; the root keeps the tree alive.
    bool read(OpenReader* reader) {
        job.reset(new TestRootItem());
        job->children().push_back(new ReaderItem(job.get(), reader));
        job->buildChildren(job->children());
        return job->action();
    }

    // A new reading on an empty tree, check list and image-read list; a new work area comes with
    // the next prepareMedium.
    void resetReading() {
        job.reset();
        rootNode = clearReading();
    }

    unsigned int idOf(unsigned int kind) {
        for (unsigned int id = 1; id < 1000; ++id) {
            IRoroz* object = objects->getIRoroz(id);
            if (object != nullptr && object->getType().rorozID == kind) return id;
        }
        return 0;
    }

    unsigned int entryID(const std::string& path) {
        WorkAreaManager::WorkAreaObject* entry = workArea->getWorkAreaObject(rz::upperPath(path));
        return entry == nullptr ? 0 : entry->objectID;
    }

    TreeNode* rootNode = nullptr;
    std::unique_ptr<TestRootItem> job;
};

}  // namespace

TEST_F(MoldoImageReader, ReadsTheMediumIntoTheTreeTheWorkAreaAndTheLogs) {
    prepareMedium();
    const auto mediumBefore = snapshot(image);
    const std::string dtdBefore = rz::test::readFile(workFile("INDEX_T.DTD"));
    OpenReader* reader = newReader();
    ASSERT_TRUE(read(reader));

    EXPECT_EQ(dumpTree(rootNode), "default(0)[(1201)[INDEX_T.XML(1202)[DATA0001.CSV(1204) DATA00A2.CSV(1204)] DATA(1203) "
                              "INDEX_T.DTD(1206)]]");
    EXPECT_EQ(reader->getSpecNode(), rootNode->getFirstChild());
    EXPECT_TRUE(reader->getCheckFlg());
    EXPECT_FALSE(reader->getIsReadFlg());
    // the work area knows the objects of its files and folders
    EXPECT_EQ(entryID(workCopy("INDEX_T.XML")), idOf(kIndexFile));
    EXPECT_EQ(entryID(workCopy("INDEX_T.DTD")), idOf(kIndexDtd));
    EXPECT_EQ(entryID(workCopy("DATA")), idOf(kDataFolder));
    // the management file is kept with its document, checksum and size
    ControlXmlFile* file = controls->getControlXmlFile(idOf(kIndexFile));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getDomData(), reader->document());
    EXPECT_EQ(file->getSize(), static_cast<int64_t>(rz::test::readFile(workFile("INDEX_T.XML")).size()));
    EXPECT_NE(file->getHash(), 0u);

    // the heading line, then the information record with the object's id; no notice on the DTD
    const auto heading = imageReadWith("INDEX_T.XML 2024/04");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0].priority, 601);
    const auto info = checkRecordsWith("管理ファイルの読込に成功しました。：INDEX_T.XML 2024/04");
    ASSERT_EQ(info.size(), 1u);
    Properties infoRecord = info[0];
    EXPECT_EQ(infoRecord.getProperty("評価").toString(), Evaluation::Info);
    EXPECT_EQ(infoRecord.getProperty("CheckType").toString(), "1");
    EXPECT_EQ(infoRecord.getProperty("ファイル名").toString(), "INDEX_T.XML");
    EXPECT_EQ(infoRecord.getProperty("ObjectID").toString(), std::to_string(idOf(kIndexFile)));
    EXPECT_EQ(checkRecords().size(), 1u);
    // the medium carried the published DTD: neither examined nor replaced; the medium untouched
    EXPECT_EQ(rz::test::readFile(workFile("INDEX_T.DTD")), dtdBefore);
    EXPECT_EQ(snapshot(image), mediumBefore);
    // the style sheet that the guideline ships is kept out of the file list
    EXPECT_EQ(workArea->getWorkAreaObject(workCopy("INDEX_T.XSL")), nullptr);
}

TEST_F(MoldoImageReader, TheInformationRecordWaitsForItsObject) {
    prepareMedium();
    std::unique_ptr<OpenReader> reader(newReader());
    ASSERT_TRUE(reader->isLoadXml());
    ASSERT_EQ(reader->pending().size(), 1u);
    EXPECT_TRUE(checkRecords().empty());
    // a reader that never registered its file drops the record unsent
    reader.reset();
    EXPECT_TRUE(checkRecords().empty());
}

TEST_F(MoldoImageReader, ThePublishedDtdStandsBesideTheWorkCopy) {
    const std::string published = rz::test::readFile(rz::join(masterFolder, "MINI/INDEX_T.DTD"));
    struct Case {
        const char* name;
        bool mediumHasDtd;
        std::string mediumDtd;
        bool notice;
    };
    const Case cases[] = {
        {"a differing DTD of the medium is replaced, with a notice", true,
         "<!ELEMENT minidata (#PCDATA)>\n<!ELEMENT 余計 (#PCDATA)>\n", true},
        {"a medium without DTD gets the published one, without notice", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetReading();
        prepareMedium(c.mediumHasDtd ? std::vector<std::pair<std::string, std::string>>{{"INDEX_T.DTD", c.mediumDtd}}
                                     : std::vector<std::pair<std::string, std::string>>{});
        if (!c.mediumHasDtd) {
            DeleteFileA(workFile("INDEX_T.DTD").c_str());
            DeleteFileA(rz::join(image, "INDEX_T.DTD").c_str());
            workArea->eraseWorkAreaObjListByFullPath(workCopy("INDEX_T.DTD"));
        }
        const auto mediumBefore = snapshot(image);
        ASSERT_TRUE(read(newReader()));
        EXPECT_EQ(rz::test::readFile(workFile("INDEX_T.DTD")), published);
        const auto notices = checkRecordsWith("媒体に含まれる[INDEX_T.DTD]は公開されているDTDファイルと一致していない可能性があります。");
        ASSERT_EQ(notices.size(), c.notice ? 1u : 0u);
        if (c.notice) {
            Properties notice = notices[0];
            EXPECT_EQ(notice.getProperty("評価").toString(), Evaluation::Warning);
            EXPECT_EQ(notice.getProperty("ファイル名").toString(), "INDEX_T.DTD");
            EXPECT_EQ(notice.getProperty("メディア番号").toString(), "1");
            EXPECT_EQ(imageReadWith("公開されているDTDファイルと一致していない").size(), 1u);
        }
        EXPECT_EQ(snapshot(image), mediumBefore);
        EXPECT_EQ(idOf(kIndexDtd) != 0, true);
    }
}

TEST_F(MoldoImageReader, ReadingInPlaceCopiesTheFileIntoTheWorkFolderAndLeavesTheMedium) {
    prepareMedium({{"INDEX_T.DTD", "<!ELEMENT minidata ANY>\n"}});
    workArea->getProperties().setProperty("ModeSystem", MasterItem(std::string("0")));
    const auto mediumBefore = snapshot(image);
    OpenReader* reader = newReader(1, rz::join(image, "INDEX_T.XML"));
    ASSERT_TRUE(read(reader));
    EXPECT_EQ(snapshot(image), mediumBefore);
    EXPECT_EQ(rz::test::readFile(workFile("INDEX_T.DTD")),
              rz::test::readFile(rz::join(masterFolder, "MINI/INDEX_T.DTD")));
    EXPECT_EQ(rz::test::readFile(workFile("INDEX_T.XML")), rz::test::readFile(rz::join(image, "INDEX_T.XML")));
    EXPECT_EQ(entryID(workCopy("INDEX_T.XML")), idOf(kIndexFile));
}

TEST_F(MoldoImageReader, EveryParseErrorIsOneRecordAndNothingIsCreated) {
    prepareMedium({{"INDEX_T.XML", indexXml(record("測定結果一覧", "DATA0001.CSV") + "  <未定義/>\n  <データ情報></データ情報>\n")}});
    ASSERT_TRUE(read(newReader()));
    EXPECT_EQ(dumpTree(rootNode), "default(0)");
    EXPECT_EQ(imageReadWith("管理ファイル[INDEX_T.XML]を読込むことができませんでした。").size(), 1u);
    // one record per error of the wrapper's list, in its order
    std::unique_ptr<XmlDOMDocument> probe(XmlDocumentFactory::createDocument());
    std::list<XMLERROR_TYPE> errors;
    ASSERT_FALSE(probe->load(workFile("INDEX_T.XML"), &errors, true));
    ASSERT_FALSE(errors.empty());
    const std::vector<Properties> records = checkRecords();
    ASSERT_EQ(records.size(), errors.size());
    auto error = errors.begin();
    for (Properties one : records) {
        EXPECT_EQ(one.getProperty("メッセージ").toString(),
                  std::to_string(error->line) + "行目：" + std::to_string(error->column) + "文字目 / " + error->message);
        EXPECT_EQ(one.getProperty("評価").toString(), Evaluation::Error);
        EXPECT_EQ(one.getProperty("ファイル名").toString(), "INDEX_T.XML");
        EXPECT_EQ(one.getProperty("メディア番号").toString(), "1");
        ++error;
    }
}

// A document type that names a path or a URL is read from beside the file by its base name only;
// entities that reach outside and entity bombs refuse the file with its parse errors.
TEST_F(MoldoImageReader, HostileFilesReachNothingOutsideTheirFolder) {
    const std::string bomb =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE minidata [\n<!ENTITY a \"aaaaaaaaaa\">\n"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
        "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n]>\n"
        "<minidata>&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;</minidata>\n";
    const std::string secret = rz::join(rz::test::makeTempDir("outside"), "SECRET.TXT");
    rz::test::writeFile(secret, "secret");
    std::string withEntity =
        indexXml("", "<!DOCTYPE minidata SYSTEM \"INDEX_T.DTD\" [<!ENTITY x SYSTEM \"" + secret + "\">]>");
    withEntity.replace(withEntity.find("小型試験業務"), std::string("小型試験業務").size(), "&x;");
    const std::string read3 = "default(0)[(1201)[INDEX_T.XML(1202) DATA(1203) INDEX_T.DTD(1206)]]";
    struct Case {
        const char* name;
        std::string xml;
        std::string tree;  // "default(0)": refused
    };
    const Case cases[] = {
        {"not well formed", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<minidata><基礎情報></minidata>\n",
         "default(0)"},
        {"a DOCTYPE naming a path", indexXml("", "<!DOCTYPE minidata SYSTEM \"../../OUT/INDEX_T.DTD\">"), read3},
        {"a DOCTYPE naming a URL", indexXml("", "<!DOCTYPE minidata SYSTEM \"http://127.0.0.1:9/INDEX_T.DTD\">"), read3},
        {"an external entity", withEntity, "default(0)"},
        {"an entity bomb", bomb, "default(0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetReading();
        prepareMedium({{"INDEX_T.XML", c.xml}});
        const auto mediumBefore = snapshot(image);
        ASSERT_TRUE(read(newReader()));
        EXPECT_EQ(dumpTree(rootNode), c.tree);
        const bool refused = c.tree == "default(0)";
        EXPECT_EQ(imageReadWith("を読込むことができませんでした。").size(), refused ? 1u : 0u);
        EXPECT_EQ(checkRecordsWith("文字目 / ").empty(), !refused);
        EXPECT_EQ(snapshot(image), mediumBefore);
    }
}

namespace {

// The bytes of a text as UTF-16 little-endian with its byte-order mark.
std::string utf16File(const std::string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : rz::toUtf16(text)) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// The element names of a subtree, children in brackets.
std::string elements(const Xcs270XmlNode& node) {
    std::string text = node.getValue();
    std::string inner;
    for (Xcs270XmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) continue;
        inner += (inner.empty() ? "" : " ") + elements(child);
    }
    return inner.empty() ? text : text + "[" + inner + "]";
}

}  // namespace

// Required elements that a file omits are inserted in memory only: in each record that lacks
// them, after the element that precedes them in the schema or first, and under the root.
TEST_F(MoldoImageReader, RequiredElementsAreInsertedInMemoryOnly) {
    prepareMedium();
    const std::string path = rz::join(image, "PARTIAL.XML");
    const std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<minidata DTD_version=\"01\">"
                            "<データ情報><データファイル名>A.CSV</データファイル名></データ情報>"
                            "<データ情報><データ名称>x</データ名称><データ区分>測定</データ区分></データ情報>"
                            "<データ情報><データ名称>y</データ名称><データファイル名>B.CSV</データファイル名></データ情報>"
                            "</minidata>\n";
    rz::test::writeFile(path, xml);
    std::unique_ptr<OpenReader> reader(newReader(1, path));
    XmlDOMDocument* document = XmlDocumentFactory::createDocument();
    ASSERT_TRUE(document->load(path, false));
    reader->setXmlDom(document);
    ASSERT_TRUE(reader->isLoadXml());
    EXPECT_EQ(elements(document->getDocument().getDocumentElement()),
              "minidata[データ情報[データ名称 データファイル名 データ区分] データ情報[データ名称 データファイル名 データ区分] "
              "データ情報[データ名称 データファイル名 データ区分] 基礎情報[件名 発注年度 作成日]]");
    EXPECT_EQ(rz::test::readFile(path), xml);
}

// A file-name item of the form value|path: a path inside the medium or the work area is entered
// in the work area and the item reads as its value; a path outside counts for nothing and is
// named in a warning.
TEST_F(MoldoImageReader, ValuePathCountsOnlyInsideTheMediumOrTheWorkArea) {
    const std::string outside = rz::join(rz::test::makeTempDir("outside"), "SECRET.CSV");
    rz::test::writeFile(outside, "x");
    prepareMedium();
    const std::string dataFile = rz::join(image, "DATA/DATA0001.CSV");
    // the paths name the folders made for this test, so the file is written once they exist
    const std::string xml = indexXml(record("測定結果一覧", "DATA0001.CSV|" + dataFile) +
                                     record("解析結果", "DATA0002.CSV|" + outside));
    rz::test::writeFile(rz::join(image, "INDEX_T.XML"), xml);
    rz::test::writeFile(workFile("INDEX_T.XML"), xml);
    OpenReader* reader = newReader();
    ASSERT_TRUE(read(reader));

    EXPECT_EQ(dumpTree(rootNode), "default(0)[(1201)[INDEX_T.XML(1202)[DATA0001.CSV(1204) DATA0002.CSV(1204)] DATA(1203) "
                              "INDEX_T.DTD(1206)]]");
    // the record's item reads as its value where the path counted
    const Xcs270XmlNodeList names = reader->document()->getDocument().getElementsByTagName("データファイル名");
    ASSERT_EQ(names.getLength(), 2);
    EXPECT_EQ(names.item(0).getFirstChild().getValue(), "DATA0001.CSV");
    EXPECT_EQ(names.item(1).getFirstChild().getValue(), "DATA0002.CSV|" + outside);
    // the work area knows the data file under its path, with the record's object; nothing outside
    WorkAreaManager::WorkAreaObject* entry = workArea->getWorkAreaObject(rz::upperPath(dataFile));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->otherName, rz::upperPath(dataFile));
    EXPECT_NE(entry->objectID, 0u);
    WorkAreaManager::WorkAreaObjectList all;
    workArea->getAllFileList(&all);
    for (const WorkAreaManager::WorkAreaObject* any : all) {
        EXPECT_EQ(any->path.find(rz::upperPath(outside)), std::string::npos) << any->path;
        EXPECT_EQ(any->otherName.find(rz::upperPath(outside)), std::string::npos) << any->otherName;
    }
    // the outside path is named in a warning
    const auto warnings = imageReadWith(outside);
    ASSERT_FALSE(warnings.empty());
    for (const CapturedEvent& warning : warnings) {
        EXPECT_EQ(warning.priority, PRIORITY_WARNING);
        EXPECT_NE(warning.message.find("作業領域の外"), std::string::npos);
    }
    EXPECT_TRUE(imageReadWith(rz::upperPath(dataFile)).empty());
    EXPECT_TRUE(imageReadWith(dataFile).empty());
}

// A file in UTF-16 is refused before it is loaded, whether it says so or only starts with FF FE;
// a loaded document that declares utf-16 is refused too. Each refusal is one line and one record.
TEST_F(MoldoImageReader, Utf16FilesAreRefused) {
    const std::string declared = utf16File("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<minidata DTD_version=\"01\"/>\n");
    const std::pair<const char*, std::string> cases[] = {
        {"declared", declared},
        {"unparseable with FF FE", std::string("\xFF\xFE") + "<<<"},
    };
    const std::string message = "媒体に含まれる管理ファイル[INDEX_T.XML]は文字コードがShift_JISではないため読込ができません。"
                                "管理ファイルの文字コードをShift_JISに変更してください。";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        resetReading();
        prepareMedium({{"INDEX_T.XML", c.second}});
        ASSERT_TRUE(read(newReader()));
        EXPECT_EQ(dumpTree(rootNode), "default(0)");
        EXPECT_EQ(imageReadWith(message).size(), 1u);
        const auto records = checkRecordsWith(message);
        ASSERT_EQ(records.size(), 1u);
        Properties refusal = records[0];
        EXPECT_EQ(refusal.getProperty("評価").toString(), Evaluation::Error);
        EXPECT_EQ(refusal.getProperty("メディア番号").toString(), "1");
    }

    resetReading();
    prepareMedium();
    const std::string path = rz::join(image, "WIDE.XML");
    rz::test::writeFile(path, utf16File("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<minidata DTD_version=\"01\"/>\n"));
    std::unique_ptr<OpenReader> reader(newReader(1, path));
    XmlDOMDocument* document = XmlDocumentFactory::createDocument();
    ASSERT_TRUE(document->load(path, false));
    reader->setXmlDom(document);
    EXPECT_FALSE(reader->isLoadXml());
    EXPECT_EQ(checkRecords().size(), 1u);
}

TEST_F(MoldoImageReader, WithoutItsMastersAReaderFailsToStart) {
    prepareMedium();
    IMaster* loaded[2] = {nullptr, nullptr};
    const unsigned int numbers[2] = {MASTER_SCHEMA, MASTER_STRUCT};
    const char* files[2] = {"MINI/SCHEMA_T.XML", "MINI/STRUCT_T.XML"};
    struct Case {
        const char* name;
        bool schema;
        bool structure;
    };
    const Case cases[] = {{"no masters", false, false}, {"no structure master", true, false}, {"no schema master", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuleWithout rule;
        const bool wanted[2] = {c.schema, c.structure};
        for (int i = 0; i < 2; ++i) {
            if (!wanted[i]) continue;
            loaded[i] = new IMaster(MASTER_TYPE{product, numbers[i]});
            ASSERT_TRUE(loaded[i]->load(rz::join(masterFolder, files[i]), true));
            rule.setMaster(numbers[i], loaded[i]);
        }
        const size_t before = logLinesWith("初期化に失敗しました。").size();
        {
            std::unique_ptr<OpenReader> reader(newReader(1, std::string(), &rule));
            EXPECT_FALSE(reader->action());
            EXPECT_EQ(reader->getSpecNode(), nullptr);
        }
        EXPECT_GT(logLinesWith("初期化に失敗しました。").size(), before);
        EXPECT_EQ(dumpTree(rootNode), "default(0)");
        EXPECT_TRUE(checkRecordsWith("公開されているDTD").empty());
    }
}

// A record's file name makes a path below its folder only while it stays inside it.
TEST_F(MoldoImageReader, RecordFileNamesStayInsideTheirFolder) {
    prepareMedium();
    std::unique_ptr<OpenReader> reader(newReader());
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->createDocument("データ情報"));
    Xcs270XmlNode record = document->getDocument().getDocumentElement();
    Xcs270XmlNode name = record.appendChild(document->getDocument().createElement("データファイル名"));
    Xcs270XmlNode text = name.appendChild(document->getDocument().createTextNode(""));
    const std::string known = rz::upperPath(rz::join(image, "DATA/DATA0001.CSV"));
    const std::string below = rz::upperPath(rz::join(image, "DATA"));
    struct Case {
        const char* name;
        std::string fileName;
        std::string path;       // getPath
        std::string mediaPath;  // getMediaPath
    };
    const Case cases[] = {
        {"a file the work area knows", "data0001.csv", known, below + "/DATA0001.CSV"},
        {"a file it does not know", "A.CSV", "A.CSV", below + "/A.CSV"},
        {"separators of the medium", "SUB\\A.CSV", "SUB/A.CSV", below + "/SUB/A.CSV"},
        {"a name that climbs out", "../../ETC/PASSWD", "", ""},
        {"an absolute name", "/ETC/PASSWD", "", ""},
        {"no name", "", "", ""},
        {"a value|path form keeps its path for registration", "A.CSV|/ETC/PASSWD", "A.CSV|/ETC/PASSWD",
         below + "/A.CSV|/ETC/PASSWD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text.setValue(c.fileName);
        EXPECT_EQ(reader->getPath(kDataFile, record), c.path);
        EXPECT_EQ(reader->getMediaPath(kDataFile, record, c.fileName), c.mediaPath);
    }
    StructMasterOperator* structure = reader->getStructMasterOperator();
    ASSERT_NE(structure, nullptr);
    const std::tuple<unsigned int, std::string, std::string> folders[] = {
        {kRootFolder, "", ""}, {kIndexFile, "INDEX_T.XML", "DISK1"}, {kDataFolder, "DATA", "DISK1"},
        {kDataRecord, "", "DISK1/INDEX_T.XML"}, {kDataFile, "", "DISK1/DATA"}};
    for (const auto& folder : folders) {
        EXPECT_EQ(reader->makeParentFolderPath(std::get<0>(folder), structure), std::get<2>(folder)) << std::get<0>(folder);
        if (!std::get<1>(folder).empty()) {
            EXPECT_EQ(reader->makeFolderPath(std::get<0>(folder), structure), std::get<1>(folder)) << std::get<0>(folder);
        }
    }
}

// A later medium with the same management file binds the objects of the first; one whose copy
// differs is logged by the comparison and leaves everything as it was.
TEST_F(MoldoImageReader, ALaterMediumBindsTheObjectsOfAnEqualManagementFile) {
    prepareMedium();
    ASSERT_TRUE(read(newReader()));
    const std::string tree = dumpTree(rootNode);
    ASSERT_NE(controls->getControlXmlFile(idOf(kIndexFile)), nullptr);

    prepareMedium({}, 2);
    OpenReader* second = newReader(2);
    ASSERT_TRUE(read(second));
    EXPECT_EQ(dumpTree(rootNode), tree);
    EXPECT_FALSE(second->getCheckFlg());
    EXPECT_TRUE(second->getIsReadFlg());
    EXPECT_EQ(second->getSpecNode(), rootNode->getFirstChild());
    EXPECT_EQ(second->document(), controls->getControlXmlFile(idOf(kIndexFile))->getDomData());
    EXPECT_EQ(entryID(workCopy("INDEX_T.XML", 2)), idOf(kIndexFile));
    EXPECT_EQ(entryID(workCopy("INDEX_T.DTD", 2)), idOf(kIndexDtd));
    EXPECT_EQ(entryID(workCopy("DATA", 2)), idOf(kDataFolder));

    prepareMedium({{"INDEX_T.XML", indexXml(record("別の記録", "DATA0001.CSV"))}}, 3);
    OpenReader* third = newReader(3);
    ASSERT_TRUE(read(third));
    EXPECT_EQ(dumpTree(rootNode), tree);
    EXPECT_TRUE(third->getCheckFlg());
    EXPECT_TRUE(third->getIsReadFlg());
    EXPECT_EQ(third->getSpecNode(), nullptr);
    EXPECT_EQ(entryID(workCopy("INDEX_T.XML", 3)), 0u);
}

// A data file already registered from an earlier medium is bound to this medium too; while
// checking is on, a delivered file met again is reported as an overlap (a management file never).
TEST_F(MoldoImageReader, AFileOfAnEarlierMediumIsBoundAndReportedOnce) {
    prepareMedium();
    const std::string firstImage = image;
    prepareMedium({}, 2);
    std::unique_ptr<OpenReader> reader(newReader(2));
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->createDocument("データ情報"));
    Xcs270XmlNode record = document->getDocument().getDocumentElement();
    record.appendChild(document->getDocument().createElement("データファイル名"))
        .appendChild(document->getDocument().createTextNode("DATA0001.CSV"));

    struct Case {
        const char* name;
        unsigned int roles;
        bool dataCheck;
        size_t reports;
    };
    const Case cases[] = {
        {"checking off: bound, not reported", ROLE_REALFILE, false, 0},
        {"a delivered file while checking: reported", ROLE_REALFILE, true, 1},
        {"a management file while checking: not reported", ROLE_REALFILE | ROLE_CONTROLFILE, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checkList->replaceErrList({});
        workArea->getProperties().setProperty("DataCheck", MasterItem(std::string(c.dataCheck ? "1" : "0")));
        IRoroz* earlier = objects->create(ROROZ_TYPE{product, kDataFile, c.roles}, 0);
        ASSERT_TRUE(workArea->setObjectID(earlier->getID(), 1, rz::join(firstImage, "DATA/DATA0001.CSV")));
        EXPECT_TRUE(reader->isRegistOrgFile(kDataFile, record));
        EXPECT_EQ(entryID(rz::join(image, "DATA/DATA0001.CSV")), earlier->getID());
        const auto reports = checkRecordsWith("前の媒体と同じファイルが格納されています。");
        ASSERT_EQ(reports.size(), c.reports);
        if (c.reports == 1) {
            Properties report = reports[0];
            EXPECT_EQ(report.getProperty("ObjectID").toString(), std::to_string(earlier->getID()));
            EXPECT_EQ(report.getProperty("メディア番号").toString(), "2");
            EXPECT_EQ(report.getProperty("ファイル名").toString(), "DATA0001.CSV");
        }
    }
    // a file that no medium holds is looked for among the kind's objects in the tree
    Xcs270XmlNode name = record.getFirstChild();
    name.getFirstChild().setValue("NONE.CSV");
    EXPECT_FALSE(reader->isRegistOrgFile(kDataFile, record));
}
