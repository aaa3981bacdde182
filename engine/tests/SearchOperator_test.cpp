// The file search on the mini guideline: key words against file names and page metafiles, the
// list mode, the progress range, and the search-result view as a pruned copy of the inspection
// view.
#include "DeliveryTree.h"
#include "SampleConversion.h"
#include "SamplePdf.h"
#include "MiniGuideline.h"
#include "ProgressThread.h"

#include <moldo/FileConvertManager.h>
#include <moldo/InspectViewCreaterImpl.h>
#include <moldo/RuleImpl.h>
#include <moldo/SearchOperator.h>

#include <axiomet/RulesFactory.h>
#include <brume/IMaster.h>
#include <garnox/IThread.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SchemaMaster.h>
#include <garnox/Properties.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaManager.h>

#include <win32/emfwriter.h>
#include <win32/path.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using moldo_test::DeliveryTree;
using moldo_test::EngineFixture;
using moldo_test::ProgressThread;

namespace {

class SearchRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return nullptr; }
};

// Manager 21 knowing one rule for every kind.
class OneRuleFactory : public RulesFactory {
public:
    OneRuleFactory(MANAGER_TYPE type, IRule* rule) : RulesFactory(type), m_rule(rule) {}
    bool serialize() override { return true; }
    bool deserialize() override { return true; }
    // Whatever ID is asked for, the answer is the one rule. The class only keeps the pointer and
    // does not delete it.
    IRule* getIRuleByRorozID(unsigned int) override { return m_rule; }
    IRule* getDmIRuleByRorozID(unsigned int) override { return nullptr; }
    IRule* getIRuleByRorozIDTypeSchema(unsigned int) override { return nullptr; }

private:
    IRule* m_rule;
};

// An enhanced metafile of the given texts (EMR_EXTTEXTOUTW), optionally with the last text's
// record claiming a string that runs past its end.
std::string metafile(const std::vector<std::u16string>& texts, bool badRecord = false) {
    rz::EmfWriter page(100, 100, 96);
    for (const std::u16string& text : texts) page.text(0, 0, text);
    std::string out = page.finish();
    if (badRecord) {
        const size_t eof = out.size() - 20;
        // Finds the last text record by counting back from the 20-byte end record: 76 fixed bytes,
        // the UTF-16 string padded to a multiple of 4, and 4 bytes of spacing per character. For
        // "report" that is 76 + 12 + 24 = 112 bytes. This needs at least one text, and the last
        // one directly before the end record.
        const size_t record = eof - (76 + (texts.back().size() * 2 + 3) / 4 * 4 + texts.back().size() * 4);
        // Byte 48 of the record holds the string's offset from the record's start; 4000 lies far
        // beyond the 112 bytes of a short text such as "report".
        const uint32_t offset = 4000;
        std::memcpy(&out[record + 48], &offset, 4);
    }
    return out;
}

class Search : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        views = add(new ViewHierarchyManager(MANAGER_TYPE{product, MANAGER_VIEW_HIERARCHY}));
        views->initialize();
        for (unsigned int number : {static_cast<unsigned int>(MASTER_STRUCT), 116u}) {
            auto* master = new IMaster(MASTER_TYPE{product, number});
            ASSERT_TRUE(master->load(rz::join(masterFolder, number == 116 ? "MINI/VIEW_I.XML" : "MINI/STRUCT_T.XML"), true));
            rule.setMaster(number, master);
        }
        add(new OneRuleFactory(MANAGER_TYPE{product, MANAGER_RULES_FACTORY}, &rule));
        add(new FileConvertManager(MANAGER_TYPE{product, MANAGER_FILE_CONVERT}));
        tree = std::make_unique<DeliveryTree>(product, *objects, *hierarchy);
        TreeNode* root = tree->add(nullptr, 0, 0, "ROOT");
        spec = tree->add(root, moldo_test::kRootFolder, ROLE_FOLDER, "小型試験");
        TreeNode* index = tree->add(spec, moldo_test::kIndexFile, ROLE_REALFILE | ROLE_CONTROLFILE, "INDEX_T.XML");
        const std::map<std::string, std::string> a{{"区分", "A"}};
        tree->add(index, moldo_test::kDataRecord, ROLE_XMLDATA, "記録A", &a);
        TreeNode* data = tree->add(spec, moldo_test::kDataFolder, ROLE_FOLDER | ROLE_REGURATIONFOLDER, "DATA");
        for (const char* name : {"ab.dwg", "a.txt", "b_c.doc", "x　y.pdf", "xy.pdf", "other.bin"}) {
            files.push_back(tree->add(data, moldo_test::kDataFile, ROLE_REALFILE, name)->getReference());
        }
    }

    std::vector<std::string> names(const std::list<unsigned int>& ids) {
        std::vector<std::string> out;
        for (unsigned int id : ids) out.push_back(objects->getIRoroz(id)->getName());
        return out;
    }

    // Searches from the 小型試験 folder down and returns the names in the order found. Without a
    // thread, a run that is not cancelled answers 2, even when it finds nothing; with one, the
    // answer is compared with the thread's state.
    std::vector<std::string> run(SearchOperator& op, ProgressThread* thread = nullptr) {
        op.SetObjectIDs({spec->getReference()->getID()});
        EXPECT_EQ(op.action(thread), thread == nullptr ? 2 : thread->getState());
        return names(op.getResultObjIDs());
    }

    ViewHierarchyManager* views = nullptr;
    SearchRule rule;
    std::unique_ptr<DeliveryTree> tree;
    TreeNode* spec = nullptr;
    std::vector<IRoroz*> files;
};

using Names = std::vector<std::string>;

}  // namespace

TEST(SearchOperatorText, TokensAndCaseInsensitiveSubstrings) {
    std::vector<std::string> tokens;
    EXPECT_EQ(SearchOperator::tokenizer("a b+c", "+", tokens), 2);
    EXPECT_EQ(tokens, (Names{"a b", "c"}));
    SearchOperator::tokenizer("", "+", tokens);
    EXPECT_TRUE(tokens.empty());
    SearchOperator::tokenizer("a+b", "", tokens);
    EXPECT_EQ(tokens, (Names{"a+b"}));
    // Each character of the separator text splits on its own, so plus and blank give three tokens.
    // The vector still held "a+b" from before; the call replaces its content instead of appending.
    SearchOperator::tokenizer("表+示 ソ", "+ ", tokens);
    EXPECT_EQ(tokens, (Names{"表", "示", "ソ"}));
    EXPECT_TRUE(SearchOperator::FindKeyWordByUpper("plan.DWG", "dwg"));
    EXPECT_TRUE(SearchOperator::FindKeyWordByUpper("plan", ""));
    EXPECT_FALSE(SearchOperator::FindKeyWordByUpper("plan", "plans"));
    // "ソ" is 0x83 0x5C: its trail byte is no backslash to be matched
    EXPECT_FALSE(SearchOperator::FindKeyWordByUpper("ソ", "\\"));
}

TEST_F(Search, KeyWordsAgainstFileNames) {
    struct Case {
        const char* keys;
        Names expected;
    };
    const Case cases[] = {
        {"a b+c", {"ab.dwg", "b_c.doc"}},
        {"+", {}},
        {"++", {}},
        {"", {}},
        {"DWG", {"ab.dwg"}},
        {"x　y", {"x　y.pdf"}},
        {"x y", {"x　y.pdf", "xy.pdf"}},
        // the space alternative has no word to test: every visited object of a listed kind
        {"zzz+ ", {"小型試験", "記録A", "DATA", "ab.dwg", "a.txt", "b_c.doc", "x　y.pdf", "xy.pdf", "other.bin"}},
    };
    for (const Case& c : cases) {
        SearchOperator op;
        op.setCharSw(true);
        op.setCharTarg(Reference_String::CHR_FILENAME);
        op.setChar(c.keys);
        EXPECT_EQ(run(op), c.expected) << c.keys;
    }
}

TEST_F(Search, WithoutKeyWordsEveryObjectListModeAndOptionsNarrow) {
    {
        SearchOperator op;  // the management file itself is passed over, its record is not
        EXPECT_EQ(run(op), (Names{"小型試験", "記録A", "DATA", "ab.dwg", "a.txt", "b_c.doc", "x　y.pdf", "xy.pdf", "other.bin"}));
    }
    {
        SearchOperator op;
        // In list mode the candidates are the listed IDs, here ab.dwg and b_c.doc, not the
        // folder's whole tree. The key word works without setCharSw: "c" leaves only b_c.doc.
        op.m_listMode = 1;
        op.m_listIDs = {files[0]->getID(), files[2]->getID()};
        EXPECT_TRUE(run(op).empty());  // an empty key-word text finds nothing
        op.setChar("c");
        // The operator is used a second time, so its result list is emptied by hand to show this
        // run's finds alone.
        op.m_resultIDs.clear();
        EXPECT_EQ(run(op), (Names{"b_c.doc"}));
    }
    {
        SearchOperator op;
        op.setInspectOpt(true);  // nothing here has inspection information
        EXPECT_TRUE(run(op).empty());
    }
}

// Stops itself at the third object, as a dialog closing meanwhile does from its thread.
class StoppedSearch : public SearchOperator {
public:
    void step(unsigned long done) override {
        if (done == 3) cancel();
        SearchOperator::step(done);
    }
};

TEST_F(Search, ACancelledRunStopsBeforeTheNextObjectWithNothingFound) {
    StoppedSearch op;
    op.SetObjectIDs({spec->getReference()->getID()});
    // The call without an argument answers false for a stopped run; the one given a null thread,
    // further down, answers 3, where a run that is not cancelled answers 2.
    EXPECT_FALSE(op.action());
    EXPECT_TRUE(op.getResultObjIDs().empty());
    ViewHierarchy* found = views->getView(ViewHierarchy::SEARCH_VIEW);
    EXPECT_TRUE(found == nullptr || found->getRoot() == nullptr) << "no search view built";
    // a cancel asked before the run: nothing is visited, and the worker's run ends as failed
    SearchOperator early;
    // The request has to survive SetObjectIDs and the start of the run: neither may reset it.
    early.cancel();
    early.SetObjectIDs({spec->getReference()->getID()});
    EXPECT_EQ(early.action(nullptr), 3);
    EXPECT_TRUE(early.getResultObjIDs().empty());
}

TEST_F(Search, PageTextOfTheMetafilesAndBadRecords) {
    const std::string base = rz::join(rz::test::makeTempDir("meta"), "F.EMF");
    // Page n is read from the base path with (Pn) appended, so the files written here are pages 1
    // to 3 of ab.dwg.
    rz::test::writeFile(base + "(P1)", metafile({u"nothing here"}));
    rz::test::writeFile(base + "(P2)", metafile({u"first", u"Kensa Report"}));
    rz::test::writeFile(base + "(P3)", metafile({u"report"}, true));
    auto& pages = dynamic_cast<RorozRealFile&>(files[0]->getRole(ROLE_REALFILE));
    pages.setMetaPath(base);
    struct Case {
        long pages;
        const char* word;
        bool found;
        size_t badLines;
        size_t openLines;
    };
    // The log counts add up over the rows, so their order matters. Row 1 finds "Kensa Report" on
    // page 2 whatever the case of the letters; row 2 looks at page 1 only and misses it. Row 3
    // meets the bad record on page 3, which logs one line. Row 4 meets it again, making two, and
    // then fails to open page 4, one line of the other message.
    const Case cases[] = {
        {2, "REPORT", true, 0, 0},
        {1, "report", false, 0, 0},
        {3, "missing", false, 1, 0},  // the bad record ends page 3, with its message
        {4, "missing", false, 2, 1},  // no page 4
    };
    for (const Case& c : cases) {
        pages.setMaxPage(c.pages);
        SearchOperator op;
        op.setCharSw(true);
        op.setCharTarg(Reference_String::CHR_FILEINFO);
        op.setChar(c.word);
        const Names found = run(op);
        EXPECT_EQ(!found.empty() && found[0] == "ab.dwg", c.found) << c.word << " " << c.pages;
        EXPECT_EQ(logLinesWith("メタファイル内の検索に失敗した可能性があります。").size(), c.badLines) << c.pages;
        EXPECT_EQ(logLinesWith("メタファイルのオープンに失敗しました。").size(), c.openLines) << c.pages;
    }
}

TEST_F(Search, TheConvertedPagesOfAPdfAndADrawingHoldTheirWords) {
    const std::string folder = rz::test::makeTempDir("converted");
    ASSERT_TRUE(brennick_samples::writePdf(folder + "/REPORT.PDF", 1, "kensaku"));
    // A small drawing with a layer, one text and a sheet. Only the text holds 平面図, the word
    // searched for below.
    rz::test::writeFile(folder + "/PLAN.SFC",
                        "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION(('SCADEC level2 feature_mode'),'2;1');\r\n"
                        "FILE_NAME('d','t',('a'),('o'),'SCADEC_API_Ver3.30$$3.1','CADX','');\r\n"
                        "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\nENDSEC;\r\nDATA;\r\n"
                        "/*SXF\r\n#1 = layer_feature(\\'L\\','1')\r\nSXF*/\r\n"
                        "/*SXF\r\n#2 = text_string_feature('1','1','1',\\'平面図\\','20','20','5','30','0','0','0','1','1')\r\nSXF*/\r\n"
                        "/*SXF\r\n#3 = drawing_sheet_feature(\\'S\\','3','1','420','297')\r\nSXF*/\r\n"
                        "ENDSEC;\r\nEND-ISO-10303-21;\r\n");
    // Each file converted as the worker converts it; its page metafiles become the object's.
    const std::vector<std::pair<std::string, IRoroz*>> converted = {{"REPORT.PDF", files[4]}, {"PLAN.SFC", files[0]}};
    for (const auto& c : converted) {
        // The conversion object ends with each pass of the loop, while the metafiles it wrote are
        // read only by the searches after the loop; they must therefore remain on disk.
        brennick_samples::SampleConversion conversion(folder + "/" + c.first, folder);
        ASSERT_TRUE(conversion.converted()) << c.first;
        auto& pages = dynamic_cast<RorozRealFile&>(c.second->getRole(ROLE_REALFILE));
        pages.setMetaPath(conversion.param.outPath3);
        pages.setMaxPage(1);
    }
    // Neither word is part of a name in the tree: the text of REPORT.PDF is found through xy.pdf
    // and that of PLAN.SFC through ab.dwg, so a hit can come only from the page metafiles.
    for (const auto& word : std::vector<std::pair<std::string, std::string>>{{"KENSAKU", "xy.pdf"}, {"平面図", "ab.dwg"}}) {
        SearchOperator op;
        op.setCharSw(true);
        op.setCharTarg(Reference_String::CHR_FILEINFO);
        op.setChar(word.first);
        EXPECT_EQ(run(op), Names{word.second}) << word.first;
    }
}

TEST_F(Search, ResultViewIsAPrunedCopyOfTheInspectionView) {
    // The inspection view has to exist before the search, because the result view takes its 検査
    // branch from it.
    InspectViewCreaterImpl builder(&rule);
    builder.setSpecNode(spec);
    ASSERT_TRUE(builder.action());
    {
        SearchOperator op;
        op.setCharSw(true);
        op.setChar("記録");
        EXPECT_TRUE(run(op).empty());  // the record is no file: nothing found, no view
        EXPECT_FALSE(views->getView(ViewHierarchy::SEARCH_VIEW)->isCreate());
    }
    SearchOperator everything;  // key words off: every object
    ASSERT_EQ(run(everything).size(), 9u);
    ViewHierarchy* result = views->getView(ViewHierarchy::SEARCH_VIEW);
    ViewNode* top = result->getFirstChild();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getName(), "検索結果");
    EXPECT_EQ(top->getNodeKind(), ViewNode::KIND_FOLDER);
    EXPECT_EQ(top->getNodeID(), 1u);
    Names below;
    for (ViewNode* n = top->getFirstChild(); n != nullptr; n = n->getNextSibling()) below.push_back(n->getName());
    // the copy of the inspection view's "検査", then one file node per result in the order found
    EXPECT_EQ(below, (Names{"検査", "小型試験", "記録A", "DATA", "ab.dwg", "a.txt", "b_c.doc", "x　y.pdf", "xy.pdf", "other.bin"}));
    Names copied;
    // Each entry of the copied branch is written as its name, with the first child's name after a
    // slash where it has one, so 区分A/記録A shows the record under the group made from its 区分 value
    // A.
    for (ViewNode* n = top->getFirstChild()->getFirstChild(); n != nullptr; n = n->getNextSibling()) {
        copied.push_back(n->getName() + (n->getFirstChild() ? "/" + n->getFirstChild()->getName() : ""));
    }
    // the empty "その他" folder goes; the management-record node stays
    EXPECT_EQ(copied, (Names{"小型試験", "区分A/記録A", "管理"}));

    // a search without results leaves that view alone
    SearchOperator none;
    none.setCharSw(true);
    none.setChar("nowhere");
    EXPECT_TRUE(run(none).empty());
    EXPECT_EQ(result->getFirstChild()->getName(), "検索結果");
}

TEST_F(Search, ProgressRangeCountsTheVisitedNodes) {
    InspectViewCreaterImpl builder(&rule);
    builder.setSpecNode(spec);
    ASSERT_TRUE(builder.action());
    // Added after the inspection view was built, so that view does not hold BULK; the search
    // visits it all the same, because it walks the tree.
    TreeNode* bulk = tree->add(spec, moldo_test::kDataFolder, ROLE_FOLDER, "BULK");
    // 250 visited nodes: the 9 of the fixture tree (its management file is passed over), the
    // folder and 240 files
    for (int i = 0; i < 240; ++i) tree->add(bulk, moldo_test::kDataFile, ROLE_REALFILE, "N" + std::to_string(i));
    {
        ProgressThread thread;
        SearchOperator op;
        EXPECT_EQ(run(op, &thread).size(), 250u);
        EXPECT_EQ(thread.maxima, (std::vector<int>{256}));
        EXPECT_EQ(thread.position, 256);  // each node, then the view building's three shares of 2
        EXPECT_EQ(thread.messages, (std::vector<int>{2}));
    }
    {
        ProgressThread thread;
        SearchOperator op;
        op.setCharSw(true);
        op.setChar("nowhere");
        EXPECT_TRUE(run(op, &thread).empty());
        // The range starts at 256 as before, since the outcome is not known yet, and is then set
        // back to 250 because the 6 steps of view building fall away.
        EXPECT_EQ(thread.maxima, (std::vector<int>{256, 250}));  // no result: the nodes visited
    }
}

namespace {

// The work area's entries of the result files, and the IDs asked for.
class EntryWorkArea : public WorkAreaManager {
public:
    using WorkAreaManager::WorkAreaManager;
    // Notes each ID and answers with the one entry member, so a later call overwrites what an
    // earlier caller was given. The override alone would hide the base class's other overloads;
    // the using declaration after it brings them back.
    WorkAreaObject* getWorkAreaObject(unsigned int id) override {
        asked.push_back(id);
        entry.objectID = id;
        entry.kind = 3;
        entry.path = "DISK01/DATA/FILE";
        return &entry;
    }
    using WorkAreaManager::getWorkAreaObject;
    std::vector<unsigned int> asked;
    WorkAreaObject entry;
};

// A conversion manager whose start of the conversion fails.
class RefusingConverter : public FileConvertManager {
public:
    using FileConvertManager::FileConvertManager;
    bool insert() override {
        ++inserts;
        return false;
    }
    int inserts = 0;
};

}  // namespace

TEST_F(Search, ThumbnailsAreAskedForResultFilesWithoutOne) {
    InspectViewCreaterImpl builder(&rule);
    builder.setSpecNode(spec);
    ASSERT_TRUE(builder.action());
    auto* area = add(new EntryWorkArea(MANAGER_TYPE{product, MANAGER_WORKAREA}));
    area->initialize();
    area->initWorkArea(new Properties());
    area->getProperties().setProperty("WorkPath", MasterItem(rz::test::makeTempDir("work")));
    // Registered under the same type as the fixture's own converter; the count checked below shows
    // that the search uses this one.
    auto* converter = add(new RefusingConverter(MANAGER_TYPE{product, MANAGER_FILE_CONVERT}));
    dynamic_cast<RorozRealFile&>(files[1]->getRole(ROLE_REALFILE)).setThumbnailPath("T.BMP");
    SearchOperator op;
    op.setCharSw(true);
    // DATA and 記録A hold an "a" too, but this key-word search brings up files only.
    op.setChar("a");
    EXPECT_EQ(run(op), (Names{"ab.dwg", "a.txt"}));
    // "a.txt" has its thumbnail already
    EXPECT_EQ(area->asked, (std::vector<unsigned int>{files[0]->getID()}));
    // One result file lacks a thumbnail, so there is one attempt and one line in the log; its
    // failure takes nothing away from the results checked above.
    EXPECT_EQ(converter->inserts, 1);
    EXPECT_EQ(logLinesWith("変換処理の初期化に失敗したため、イメージ変換を開始することが出来ません。").size(), 1u);
}

TEST_F(Search, ManagementElementsLabelsAndInspectionOptions) {
    SchemaMaster schema(MASTER_TYPE{product, MASTER_SCHEMA});
    ASSERT_TRUE(schema.load(rz::join(masterFolder, "MINI/SCHEMA_T.XML"), true));
    TreeNode* more = tree->add(spec, moldo_test::kDataFolder, ROLE_FOLDER, "MORE");
    const std::map<std::string, std::string> survey{{"データ名称", "測量成果"}, {"データ区分", "図面"}, {"件名", "橋"}};
    const std::map<std::string, std::string> plain{{"データ名称", "計算書"}};
    // Both records are added for section 2. 件名 belongs to another section, so its value 橋 is not
    // found although the record was given it.
    tree->add(more, moldo_test::kDataRecord, ROLE_XMLDATA, "R1", &survey, &schema, 2);
    tree->add(more, moldo_test::kDataRecord, ROLE_XMLDATA, "R2", &plain, &schema, 2);
    const unsigned int inspection = 0x10000;
    // The inspection bit must be among the roles given at creation, since getRole is asked for it
    // right after; the reference cast would throw on an object of another type.
    auto labelled = [&](const char* name, const char* label, bool inspected) {
        IRoroz* object = tree->add(more, moldo_test::kDataFile, ROLE_REALFILE | inspection, name)->getReference();
        auto& info = dynamic_cast<RorozInspectionInfo&>(object->getRole(inspection));
        info.setLabelInfo(label);
        info.setInspectionFlag(inspected);
    };
    labelled("L1.PDF", "要確認", true);
    labelled("L2.PDF", "", false);
    struct Case {
        const char* name;
        unsigned int target;
        std::list<std::pair<std::string, int>> elements;
        const char* keys;
        Names expected;
    };
    // Only chosen elements are searched: 測量 is in R1's データ名称, but without a choice nothing is
    // found. 成果+計算 takes R1 for 測量成果 and R2 for 計算書. The label row needs no element, as 確認 is part
    // of L1.PDF's label 要確認. An unknown target finds nothing rather than everything.
    const Case cases[] = {
        {"chosen element", Reference_String::CHR_XMLDATA, {{"データ名称", 0}}, "測量", {"R1"}},
        {"no element chosen", Reference_String::CHR_XMLDATA, {}, "測量", {}},
        {"repeated element with a value", Reference_String::CHR_XMLDATA, {{"データ区分", 0}}, "図面", {"R1"}},
        {"element of another section", Reference_String::CHR_XMLDATA, {{"件名", 0}}, "橋", {}},
        {"either alternative", Reference_String::CHR_XMLDATA, {{"データ名称", 0}}, "成果+計算", {"R1", "R2"}},
        {"label", Reference_String::CHR_TAGINFO, {}, "確認", {"L1.PDF"}},
        {"unknown target", 7, {{"データ名称", 0}}, "測量", {}},
    };
    for (const Case& c : cases) {
        SearchOperator op;
        op.setCharSw(true);
        op.setCharTarg(c.target);
        op.m_xmlElements = c.elements;
        op.setChar(c.keys);
        EXPECT_EQ(run(op), c.expected) << c.name;
    }
    struct Option {
        const char* name;
        // In each pair the first switch turns the option on and the second says which state is
        // wanted.
        bool inspect, inspectValue, tag, tagValue;
        Names expected;
    };
    // Only objects with inspection information can pass: "not inspected" gives L2.PDF alone,
    // without the fixture's own files, which carry no such information.
    const Option options[] = {
        {"inspected", true, true, false, false, {"L1.PDF"}},
        {"not inspected", true, false, false, false, {"L2.PDF"}},
        {"without a label", false, false, true, false, {"L2.PDF"}},
    };
    for (const Option& o : options) {
        SearchOperator op;
        op.setInspectOpt(o.inspect);
        op.setInspectOptChk(o.inspectValue);
        op.setTagOpt(o.tag);
        op.setTagOptChk(o.tagValue);
        EXPECT_EQ(run(op), o.expected) << o.name;
    }
}
