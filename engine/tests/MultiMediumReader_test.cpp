// The management-file reader meeting a file that an earlier medium carried already: the line
// comparison with another file, the document comparison with the stored copy (elements whose text
// may differ, elements counted), the difference report, the guideline combination check of
// related management files, and the merging reader.
#include "ReaderFixture.h"

#include <moldo/ImageReaderImpl.h>
#include <moldo/ImageReaderImplEz.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>

#include <brume/CoreMain.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

// A reader whose forgiven element names the test sets.
template <class Base>
class NamedReader : public Base {
public:
    using Base::Base;
    using ImageReaderImpl::isCompareReadXmlFile;
    XmlDOMDocument* document() { return this->m_xmlDom; }
    std::list<std::string> names;

protected:
    // Asked for at comparison time, so a test may change names between two comparisons on the same
    // reader, as the line comparison cases do.
    std::list<std::string> isCompareReadXmlFile_getCheckAttr() override { return names; }
};
using CompareReader = NamedReader<ImageReaderImpl>;
using MergeReader = NamedReader<ImageReaderImplEz>;

// Entries of the program's temporary folder that comparisons make.
size_t scratchFolders() {
    std::vector<rz::FolderEntry> entries;
    rz::listFolder(rz::tempFolder(), entries);
    size_t count = 0;
    // Files and folders count alike, by the first two characters of the name. compare() stops at
    // the end of a shorter name, so a one-character entry simply does not match.
    for (const auto& entry : entries) count += entry.name.compare(0, 2, "XX") == 0 ? 1 : 0;
    return count;
}

// Changes the first occurrence only. A text that is not found fails the test but still comes back
// unchanged, so the caller carries on with an unmodified file.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Holds the readings of one test. Each call of read() adds a job that stays alive until
// resetReading() or TearDown(), which lets a test question a reader after its reading is over.
class MoldoMultiMediumReader : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        rootNode = makeRoot();
    }
    void TearDown() override {
        // As a member, jobs would be destroyed with the fixture object, after the base TearDown
        // has run. Clearing it here ends the readers while the managers they worked with still
        // stand.
        jobs.clear();
        ReaderFixture::TearDown();
    }

    // The medium's files must be in place first, so each test calls prepareMedium before this. The
    // caller owns the raw pointer: it goes either to read(), whose item takes it, or into a smart
    // pointer, not to both.
    template <class Reader>
    Reader* newReader(unsigned int medium) {
        auto* reader = new Reader(indexRule());
        setUpReader(*reader, workCopy("INDEX_T.XML", medium), medium);
        return reader;
    }

    // Runs the reader under a root item as the reading does; the number of registration items.
    size_t read(ImageReaderImpl* reader) {
        // The job is kept in the member and not in a local, because the tests look at flags and
        // nodes of the reader after this function has returned.
        jobs.emplace_back(new TestRootItem());
        auto* item = new ReaderItem(jobs.back().get(), reader);
        jobs.back()->children().push_back(item);
        jobs.back()->buildChildren(jobs.back()->children());
        EXPECT_TRUE(jobs.back()->action());
        return item->registrations;
    }

    // Medium 1 as the fixture has it, read with the engine's reader; its index file's text.
    std::string readFirstMedium() {
        prepareMedium();
        read(newReader<CompareReader>(1));
        // The text comes from the medium's image folder after the reading. The tests derive later
        // media from it, so a later file differs from the first in just the replaced part.
        return rz::test::readFile(rz::join(image, "INDEX_T.XML"));
    }

    void resetReading() {
        // The old readers go before the reading's objects are cleared. rootNode then has to be
        // taken anew, since later steps hang objects under it.
        jobs.clear();
        rootNode = clearReading();
    }

    // Looks at ids 1 to 999, so an object numbered 1000 or higher would be missed. Ids without an
    // object give null and are passed over.
    size_t objectsOf(unsigned int kind) {
        size_t count = 0;
        for (unsigned int id = 1; id < 1000; ++id) {
            IRoroz* object = objects->getIRoroz(id);
            if (object != nullptr && object->getType().rorozID == kind) ++count;
        }
        return count;
    }
    unsigned int idOf(unsigned int kind) {
        // The lowest id of the kind wins. With several objects of one kind this is the one with
        // the smallest number, and 0 means there is none.
        for (unsigned int id = 1; id < 1000; ++id) {
            IRoroz* object = objects->getIRoroz(id);
            if (object != nullptr && object->getType().rorozID == kind) return id;
        }
        return 0;
    }
    // Needs an index file that has been read already: without one idOf gives 0 and there is no
    // control file to ask for its document.
    XmlDOMDocument* stored() { return controls->getControlXmlFile(idOf(kIndexFile))->getDomData(); }

    TreeNode* rootNode = nullptr;
    std::vector<std::unique_ptr<TestRootItem>> jobs;
};

}  // namespace

TEST_F(MoldoMultiMediumReader, TheLineComparisonWithAnotherFile) {
    prepareMedium();
    // This reader is compared directly and does not pass through read(), so the test has to own
    // it.
    std::unique_ptr<CompareReader> reader(newReader<CompareReader>(1));
    const std::string folder = rz::test::makeTempDir("lines");
    const std::string own = rz::join(folder, "OWN.XML");
    const std::string other = rz::join(folder, "OTHER.XML");
    // Points the reader at OWN.XML instead of its work copy. From here on
    // isCompareReadXmlFile(other) sets OWN.XML against OTHER.XML.
    reader->setXmlPath(own);
    const std::list<std::string> none;
    const std::list<std::string> medium = {"メディア番号"};
    struct Case {
        const char* name;
        std::string own;
        std::string other;
        std::list<std::string> names;
        bool same;
    };
    // Without names a line must match apart from the case of half-width letters and the kind of
    // line end; a blank or tab at either end counts. With a name set, the text of that element and
    // the indentation drop out. In the mid-line case 1 and 2 are left out and 3 meets 3, so the
    // lines agree; with 3 against 4 the rest of the line still tells them apart.
    const Case cases[] = {
        {"byte-identical", "<a>1</a>\r\n<b/>\r\n", "<a>1</a>\r\n<b/>\r\n", none, true},
        {"letter case", "<Name>x</Name>\n", "<nAME>X</name>\n", none, true},
        {"full-width letters are not folded", "<a>ａ</a>\n", "<a>Ａ</a>\n", none, false},
        {"CR LF against LF", "<a>1</a>\r\n<b/>\r\n", "<a>1</a>\n<b/>\n", none, true},
        {"an extra empty line before the end", "<a>1</a>\n", "<a>1</a>\n\n", none, false},
        {"an extra line", "<a>1</a>\n", "<a>1</a>\n<b/>\n", medium, false},
        {"a blank at the start without names", "<a>1</a>\n", " <a>1</a>\n", none, false},
        {"a tab at the end without names", "<a>1</a>\n", "<a>1</a>\t\n", none, false},
        {"the medium number forgiven, indentation too", "  <メディア番号>1</メディア番号>\n",
         "\t<メディア番号>2</メディア番号>\n", medium, true},
        {"the name on one side only", "<メディア番号>1</メディア番号>\n", "<メディア総枚数>1</メディア総枚数>\n", medium,
         false},
        {"a value erased in mid-line", "<x><メディア番号>1</メディア番号><総数>3</総数></x>\n",
         "<x><メディア番号>2</メディア番号><総数>3</総数></x>\n", medium, true},
        {"the rest of the line still counts", "<x><メディア番号>1</メディア番号><総数>3</総数></x>\n",
         "<x><メディア番号>2</メディア番号><総数>4</総数></x>\n", medium, false},
        {"other lines are not forgiven", "<メディア番号>1</メディア番号>\n<a>1</a>\n",
         "<メディア番号>2</メディア番号>\n<a>2</a>\n", medium, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rz::test::writeFile(own, c.own);
        rz::test::writeFile(other, c.other);
        // Has to be set before the comparison, as the same reader serves all cases and would
        // otherwise keep the names of the previous one.
        reader->names = c.names;
        EXPECT_EQ(reader->isCompareReadXmlFile(other), c.same);
    }
    // what cannot be read is not the same as anything, and says so
    DeleteFileA(own.c_str());
    EXPECT_FALSE(reader->isCompareReadXmlFile(other));
    DeleteFileA(other.c_str());
    EXPECT_FALSE(reader->isCompareReadXmlFile(other));
    // Three messages fit one for each file that could not be opened: OWN.XML in the first call,
    // then OWN.XML and OTHER.XML in the second.
    EXPECT_EQ(logLinesWith("を比較のために開くことができませんでした。").size(), 3u);
}

// The second medium's index file against the first's: equal ones bind, different ones are
// reported once and leave the first medium's objects alone.
TEST_F(MoldoMultiMediumReader, TheIndexFileOfALaterMediumAgainstTheFirst) {
    // The temporary folder may hold matching entries from elsewhere, so the test compares with
    // this starting count and does not expect zero.
    const size_t scratchBefore = scratchFolders();
    struct Case {
        const char* name;
        const char* from;  // the text of the first medium's file that medium 2 changes
        const char* to;
        std::list<std::string> names;
        bool same;
    };
    // Forgiving an element covers its text and nothing more. One extra データ名称 changes the number of
    // such elements and makes the files differ, and naming 基礎情報, which holds other elements, does
    // not forgive a changed text inside it.
    const Case cases[] = {
        {"byte-identical", "", "", {}, true},
        {"the medium number, forgiven", "<メディア番号>1<", "<メディア番号>2<", {"メディア番号"}, true},
        {"the medium number, not forgiven", "<メディア番号>1<", "<メディア番号>2<", {}, false},
        {"a forgiven element's text", "<データ名称>測定結果一覧<", "<データ名称>別の名称<", {"データ名称"}, true},
        {"a forgiven element counted differently", "</minidata>",
         "  <データ情報>\n    <データ名称>追加</データ名称>\n    <データファイル名>DATA0002.CSV</データファイル名>\n"
         "    <データ区分>測定</データ区分>\n  </データ情報>\n</minidata>",
         {"データ名称"}, false},
        {"a forgiven element that holds elements", "<件名>", "<件名>別", {"基礎情報"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Medium 1 is read afresh for each case, so the stored copy is that of the first medium
        // and not what an earlier case left.
        resetReading();
        const std::string first = readFirstMedium();
        // Counted between the two readings. The later check against this number shows that medium
        // 2 added no records and removed none.
        const size_t records = objectsOf(kDataRecord);
        const std::string tree = std::to_string(objectsOf(kIndexFile)) + "/" + std::to_string(records);
        std::vector<std::pair<std::string, std::string>> extra;
        // The empty text marks the unchanged case. It must not reach replaced(), where find()
        // would report an empty text at position 0; extra stays empty and medium 2 gets the
        // fixture's own file.
        if (*c.from != '\0') extra.push_back({"INDEX_T.XML", replaced(first, c.from, c.to)});
        prepareMedium(extra, 2);
        CompareReader* second = newReader<CompareReader>(2);
        // The comparison runs inside read(), so the names have to be in place before it.
        second->names = c.names;
        const size_t registered = read(second);
        EXPECT_EQ(registered, 0u) << "the records of the file are not registered again";
        EXPECT_EQ(objectsOf(kDataRecord), records);
        EXPECT_EQ(objectsOf(kIndexFile), 1u);
        // The two outcomes part here. An equal file needs no further check and is bound to a node;
        // a different one keeps its check flag, gets no node and leaves one error record carrying
        // medium number 2.
        EXPECT_EQ(second->getCheckFlg(), !c.same) << "an equal file is not checked again";
        EXPECT_EQ(second->getSpecNode() != nullptr, c.same);
        auto reports = checkRecordsWith("1枚目と2枚目の管理ファイル[INDEX_T.XML]の内容が異なります。");
        // ASSERT rather than EXPECT, because reports[0] is read below and an empty list must end
        // the test first.
        ASSERT_EQ(reports.size(), c.same ? 0u : 1u);
        if (!c.same) {
            EXPECT_EQ(reports[0].getProperty("メディア番号").toString(), "2");
            EXPECT_EQ(reports[0].getProperty("評価").toString(), Evaluation::Error);
        }
        EXPECT_EQ(scratchFolders(), scratchBefore) << "the comparison's files are gone";
    }
}

// An earlier object without the medium role is not reported.
TEST_F(MoldoMultiMediumReader, NoReportWithoutTheMediumRole) {
    const std::string first = readFirstMedium();
    IRoroz* index = objects->getIRoroz(idOf(kIndexFile));
    // Takes away the medium bit and leaves the object's other roles as they were. The cast gives
    // the mask the width of the role type before it is inverted.
    objects->changeRoles(index, index->getType().roleType & ~static_cast<uint32_t>(ROLE_MEDIA));
    // The same change is reported in the test above when no names are set, so the missing record
    // here comes from the missing role. The shorter search text would find a report for whichever
    // media numbers it named.
    prepareMedium({{"INDEX_T.XML", replaced(first, "<メディア番号>1<", "<メディア番号>2<")}}, 2);
    read(newReader<CompareReader>(2));
    EXPECT_TRUE(checkRecordsWith("の内容が異なります。").empty());
}

namespace {

// The fixture's load map with relation rows for INDEX_T.XML (relating to SUB_T.XML's management
// file, kind 2202) and, when asked for, a record of another class path as the only one that the
// file's own header points to.
std::string loadMapWith(const std::string& masterFolder, const std::string& allowed, bool otherClass) {
    std::string map = rz::test::readFile(rz::join(masterFolder, "CONF/LOADMAP.XML"));
    map = replaced(map, "<適用要領基準/></loadmapitem></example>",
                   "<適用要領基準/><RELATION_ID/><RELATION_SPEC/></loadmapitem></example>");
    std::string relation = "<RELATION_ID>2202</RELATION_ID>";
    // The key is preceded by an empty RELATION_SPEC, so a blank entry in the list is covered as
    // well. An empty allowed leaves the relation with its id alone, which is the case without
    // allowed keys.
    if (!allowed.empty()) relation += "<RELATION_SPEC></RELATION_SPEC><RELATION_SPEC>" + allowed + "</RELATION_SPEC>";
    map = replaced(map, "<CONTROL_NAME>INDEX_T.XML</CONTROL_NAME><RULE_ID>1</RULE_ID><適用要領基準>小型試験要領202404</適用要領基準>",
                   "<CONTROL_NAME>INDEX_T.XML</CONTROL_NAME><RULE_ID>1</RULE_ID><適用要領基準>小型試験要領202404</適用要領基準>" +
                       relation);
    if (otherClass) {
        // The search text ends in RELATION_ID, which stands there only after the replacement
        // above, so the order matters. Moving the original row to guideline 200001 takes it out of
        // the match and leaves the row inserted below, with 202404, as the one that fits the
        // header.
        map = replaced(map, "<RULE_ID>1</RULE_ID><適用要領基準>小型試験要領202404</適用要領基準><RELATION_ID>",
                       "<RULE_ID>1</RULE_ID><適用要領基準>小型試験要領200001</適用要領基準><RELATION_ID>");
        // The leading blanks belong to the search text, so the new item lands on a line of its own
        // in front of the first INDEX_T.XML item. The master has to keep this layout: with npos,
        // insert() throws.
        const size_t first = map.find("  <loadmapitem><管理ファイル名>INDEX_T.XML");
        map.insert(first, "  <loadmapitem><管理ファイル名>INDEX_T.XML</管理ファイル名><DTDファイル名>INDEX_T.DTD</DTDファイル名>"
                          "<DTDバージョン>01</DTDバージョン><フォルダ名/><XSLファイル名/><SPEC_CLASS>工事/別種/小型</SPEC_CLASS>"
                          "<SPEC_KEY>OTHER-T01</SPEC_KEY><CONTROL_NAME>INDEX_O.XML</CONTROL_NAME><RULE_ID>1</RULE_ID>"
                          "<適用要領基準>小型試験要領202404</適用要領基準></loadmapitem>\n");
    }
    return map;
}

}  // namespace

TEST_F(MoldoMultiMediumReader, TheGuidelineCombinationOfRelatedManagementFiles) {
    struct Case {
        const char* name;
        const char* allowed;
        bool otherClass;
        bool relatedRead;
        const char* message;  // empty: nothing reported
    };
    // In the class path case the key MINI-T01 would be allowed, so the message stems from the
    // class alone; [工事-別種] shows the first two steps of 工事/別種/小型. MINI-T99 goes unreported as long
    // as the related file has no object.
    const Case cases[] = {
        {"an allowed key", "MINI-T01", false, true, ""},
        {"a key outside the list", "MINI-T99", false, true,
         "関連する管理ファイルの基準 SUB_T.XML(2024/04) と この管理ファイルの基準 INDEX_T.XML(2024/04) は組み合わせられません。"},
        {"another class path", "MINI-T01", true, true,
         "関連する管理ファイルの基準 SUB_T.XML(2024/04)[業務-試験] と この管理ファイルの基準 INDEX_O.XML()[工事-別種] は分類が異なります。"},
        {"the related file not read yet", "MINI-T99", false, false, ""},
        {"a relation without allowed keys", "", false, true, ""},
    };
    SPEC_INFO sub = specInfo(kSubControl);
    ASSERT_NE(rules->loadRule(kSpecClass, &sub), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetReading();
        // c has to stay a reference, since its distance from the start of the array gives the case
        // number. The cases write LOADMAP_0.XML to LOADMAP_4.XML and leave LOADMAP.XML, from which
        // each map is built, untouched.
        const std::string path = rz::join(masterFolder, std::string("CONF/LOADMAP_") + std::to_string(&c - cases) + ".XML");
        rz::test::writeFile(path, loadMapWith(masterFolder, c.allowed, c.otherClass));
        // The map already loaded is dropped before the new path is set, so that the reading below
        // works with this case's file and not with the previous one.
        commonMasters->unloadMaster(MASTER_TYPE{product, MASTER_LOADMAP});
        commonMasters->setMasterType(MASTER_LOADMAP, path);
        // The related file is not really read: an object of its kind under the root stands for it.
        // It has to be there before the index file is read.
        if (c.relatedRead) hierarchy->appendChild(objects->create(ROROZ_TYPE{product, kSubFile, ROLE_REALFILE}, 0), rootNode);
        prepareMedium();
        read(newReader<CompareReader>(1));
        std::vector<Properties> reports;
        for (Properties& report : checkRecords()) {
            // Records with other evaluations may be present as well; the expected count concerns
            // errors alone.
            if (report.getProperty("評価").toString() == Evaluation::Error) reports.push_back(report);
        }
        ASSERT_EQ(reports.size(), *c.message == '\0' ? 0u : 1u);
        if (!reports.empty()) {
            EXPECT_EQ(reports[0].getProperty("メッセージ").toString(), c.message);
            EXPECT_EQ(reports[0].getProperty("ObjectID").toString(), std::to_string(idOf(kIndexFile)))
                << "the record waited for the management file's object";
            EXPECT_EQ(reports[0].getProperty("メディア番号").toString(), "1");
        }
    }
}

TEST_F(MoldoMultiMediumReader, TheMergingReaderTakesOnlyWhatDiffers) {
    const std::string first = readFirstMedium();
    const size_t records = objectsOf(kDataRecord);
    const auto storedRecords = [this] {
        // Fetches the stored document again at each call, so the same lambda gives the count
        // before and after a merge.
        return stored()->getDocument().getDocumentElement().getElementsByTagName("データ情報").getLength();
    };
    const int storedBefore = storedRecords();

    // an equal later file: nothing registered, nothing logged
    prepareMedium({}, 2);
    MergeReader* equal = newReader<MergeReader>(2);
    // No names are set on the merging readers. Medium 2 passes as equal because its file is
    // unchanged, and it counts as read although nothing was registered.
    EXPECT_EQ(read(equal), 0u);
    EXPECT_TRUE(equal->getIsReadFlg());
    EXPECT_TRUE(logLinesWith("データを結合します。").empty());
    EXPECT_TRUE(checkRecordsWith("の内容が異なります。").empty());
    EXPECT_EQ(storedRecords(), storedBefore);

    // a later file with one more record: every top-level section of it is registered and joins
    // the stored document
    const std::string more = replaced(replaced(first, "<メディア番号>1<", "<メディア番号>3<"), "</minidata>",
                                      "  <データ情報>\n    <データ名称>追加</データ名称>\n"
                                      "    <データファイル名>DATA0001.CSV</データファイル名>\n"
                                      "    <データ区分>測定</データ区分>\n  </データ情報>\n</minidata>");
    prepareMedium({{"INDEX_T.XML", more}}, 3);
    MergeReader* merging = newReader<MergeReader>(3);
    const size_t registered = read(merging);
    // The message names media 1 and 3: the later file is set against the stored first one, and the
    // equal medium 2 in between plays no part. The merge takes the place of the difference report.
    EXPECT_EQ(logLinesWith("の1枚目と3枚目の媒体に相違があるため、データを結合します。").size(), 1u);
    EXPECT_TRUE(checkRecordsWith("の内容が異なります。").empty());
    const int added = storedRecords() - storedBefore;
    // The later file holds the first file's records plus one, and repeated records are not
    // dropped. With 2 records stored before, 3 more would join and the document would hold 5.
    EXPECT_EQ(added, storedBefore + 1) << "the later file's records all join the stored document";
    EXPECT_EQ(registered, static_cast<size_t>(added));
    EXPECT_EQ(objectsOf(kDataRecord), records + static_cast<size_t>(added));
    EXPECT_EQ(objectsOf(kIndexFile), 1u);

    // the merged records live in the stored document, not in the later file's, which went with
    // its reader
    jobs.clear();
    std::vector<std::string> names;
    for (unsigned int id = 1; id < 1000; ++id) {
        IRoroz* object = objects->getIRoroz(id);
        if (object == nullptr || object->getType().rorozID != kDataRecord) continue;
        auto* data = getRole<RorozXmlData>(object, ROLE_XMLDATA);
        ASSERT_NE(data, nullptr);
        names.push_back(data->getData("データ名称"));
    }
    // The added record came with medium 3 alone, so it appears once, while the records that both
    // files share are there twice.
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string("追加")), 1);
}
