// The headless reading driver as the user runs it: a child process on the build's application
// folder with its own home, XDG folders and temporary folder, on copies of the sample media.
// Bad input ends with one clear message and status 1, leaves the medium as it was and leaves no
// work folder behind; a per-user master of an older stamp is replaced before the run reads it.
#include <moldo/SerializeOperator.h>
#include <samples/SampleMedia.h>

#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <testkit/testkit.h>

#include <win32/folders.h>
#include <win32/handle.h>
#include <win32/path.h>
#include <win32/sync.h>
#include <win32/text.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kSamples = ROROZ_SAMPLES_DIR;
const char kInstanceMutex[] = "h_RillowOrder_Vesk_PrevInstance";
// Set by the parent for the process that reopens the work area: the file it writes its view to.
const char kReopenMark[] = "ROROZ_READCHECK_REOPEN";

std::string appDir() {
    const char* dir = std::getenv("ROROZ_APP_DIR");
    return dir != nullptr ? dir : "";
}

// Every file below a folder with its bytes (UTF-8 paths).
std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        files[path] = entry.is_regular_file() ? rz::test::readFile(rz::fromUtf8(path)) : std::string("<folder>");
    }
    return files;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}


// A finding as the comparison sees it: evaluation, item, content and message (UTF-8).
typedef std::tuple<std::string, std::string, std::string, std::string> Finding;

// The text of the first element of that name below the node; empty when there is none.
std::string textOf(const Xcs270XmlNode& node, const char* tag) {
    const Xcs270XmlNodeList found = node.getElementsByTagName(tag);
    if (found.getLength() == 0) return std::string();
    const Xcs270XmlNode child = found.item(0).getFirstChild();
    return child.isNull() ? std::string() : rz::toUtf8(child.getValue());
}

// The records of a CP932 XML file of that element name; null document when it does not load.
std::unique_ptr<XmlDOMDocument> loaded(const std::string& path) {
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document->load(rz::fromUtf8(path), false)) document.reset();
    return document;
}

// The "エラー" and "注意" records of CHECKRESULT.DXML, sorted.
std::vector<Finding> findingsOf(const std::string& checkResult) {
    std::vector<Finding> out;
    std::unique_ptr<XmlDOMDocument> document = loaded(checkResult);
    if (!document) {
        ADD_FAILURE() << "not loaded: " << checkResult;
        return out;
    }
    const Xcs270XmlNodeList items = document->getDocument().getElementsByTagName("ResultItem");
    for (int i = 0; i < items.getLength(); ++i) {
        const Xcs270XmlNode item = items.item(i);
        const std::string evaluation = textOf(item, "評価");
        if (evaluation != u8"エラー" && evaluation != u8"注意") continue;
        out.emplace_back(evaluation, textOf(item, "項目名"), textOf(item, "要素内容"), textOf(item, "メッセージ"));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The findings a table lists, each message taken from the error-message master (master 7) by
// category and number and formatted with the table's arguments; sorted.
std::vector<Finding> tableFindings(const std::string& table, const std::string& errorMaster) {
    roroz_samples::SampleMedia media;
    EXPECT_TRUE(media.readTable(rz::test::readFile(table))) << media.error();
    std::unique_ptr<XmlDOMDocument> document = loaded(errorMaster);
    std::vector<Finding> out;
    if (!document) {
        ADD_FAILURE() << "not loaded: " << errorMaster;
        return out;
    }
    const Xcs270XmlNodeList records = document->getDocument().getElementsByTagName("masteritem");
    for (const roroz_samples::Finding& finding : media.findings()) {
        std::string message;
        for (int i = 0; i < records.getLength(); ++i) {
            const Xcs270XmlNode record = records.item(i);
            if (textOf(record, "対象") == rz::toUtf8(finding.category) &&
                textOf(record, "条件") == rz::toUtf8(finding.number)) {
                message = textOf(record, "データ");
                break;
            }
        }
        EXPECT_FALSE(message.empty()) << rz::toUtf8(finding.category) << " " << rz::toUtf8(finding.number);
        const size_t placeholder = message.find("%s");
        if (placeholder != std::string::npos) message.replace(placeholder, 2, rz::toUtf8(finding.arguments));
        out.emplace_back(rz::toUtf8(finding.evaluation), rz::toUtf8(finding.item), rz::toUtf8(finding.content), message);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A line of the driver's report ("作業フォルダ: ..."), without its label.
std::string reported(const std::string& out, const std::string& label) {
    const size_t at = out.find(label + ": ");
    if (at == std::string::npos) return std::string();
    const size_t start = at + label.size() + 2;
    return out.substr(start, out.find('\n', start) - start);
}

// The delivery tree below a node as DTREELIST.DXML writes it: object ids, children nested.
std::string treeOf(TreeNode* node) {
    std::string out;
    for (; node != nullptr; node = node->getNextSibling()) {
        const std::string id = std::to_string(node->getReference() != nullptr ? node->getReference()->getID() : 0);
        if (node->getFirstChild() == nullptr) {
            out += "<Node id=\"" + id + "\"/>";
        } else {
            out += "<Node id=\"" + id + "\">" + treeOf(node->getFirstChild()) + "</Node>";
        }
    }
    return out;
}

// The saved tree of a work folder without the save's own attributes.
std::string savedTree(const std::string& work) {
    const std::string text = rz::test::readFile(rz::fromUtf8(work + "/WORK/DTREELIST.DXML"));
    const size_t open = text.find("<TreeList");
    const size_t start = open == std::string::npos ? open : text.find('>', open);
    const size_t end = text.find("</TreeList>");
    if (start == std::string::npos || end == std::string::npos) return std::string();
    return text.substr(start + 1, end - start - 1);
}

class RorozReadCheck : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_FALSE(appDir().empty());
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
            const char* value = std::getenv(name);
            // the roots as the test program had them, kept over the cases of a table
            if (saved.count(name) == 0) saved[name] = value != nullptr ? value : "";
            const std::string folder = rz::test::makeTempDir(name);
            setenv(name, folder.c_str(), 1);
        }
        temp = std::getenv("TMPDIR");
        data = std::getenv("XDG_DATA_HOME");
    }
    void TearDown() override {
        for (const auto& entry : saved) setenv(entry.first.c_str(), entry.second.c_str(), 1);
    }

    // A copy of a sample medium in a folder of the test's own.
    std::string sample(const std::string& name) {
        const std::string folder = rz::test::makeTempDir("medium") + "/" + name;
        fs::copy(kSamples + "/" + name, folder, fs::copy_options::recursive);
        return folder;
    }

    int run(const std::string& medium) {
        return rz::test::runProcess({appDir() + "/RorozReadCheck", medium}, out, err);
    }

    // The private temporary folder that the program uses under this test's TMPDIR.
    std::string privateTemp() const {
        std::string name = rz::tempFolder();
        while (!name.empty() && name.back() == '/') name.pop_back();
        return temp + "/" + rz::fileName(name);
    }
    // The folders below the medium-information root: one per work area.
    std::vector<std::string> workFolders() const {
        std::vector<std::string> folders;
        const std::string root = privateTemp() + "/_DENORDER";
        if (!fs::is_directory(root)) return folders;
        for (const auto& entry : fs::directory_iterator(root)) {
            if (entry.is_directory()) folders.push_back(entry.path().filename().string());
        }
        return folders;
    }
    std::string perUserMaster() const { return data + "/ROROZ/4003"; }
    // The per-user master as the product's start leaves it: a copy of the shipped one.
    void perUserMasterCopy() {
        fs::create_directories(data + "/ROROZ");
        fs::copy(appDir() + "/Master/4003", perUserMaster(), fs::copy_options::recursive);
    }

    std::map<std::string, std::string> saved;
    std::string temp;
    std::string data;
    std::string out;
    std::string err;
};

TEST_F(RorozReadCheck, BadInputEndsWithOneMessageAndLeavesNothing) {
    struct Case {
        const char* name;
        // makes the medium (or not) and anything else the case needs; answers the medium folder
        std::string (*prepare)(RorozReadCheck& test);
        const char* message;
    };
    const Case cases[] = {
        {"a folder without an index file",
         [](RorozReadCheck&) {
             const std::string folder = rz::test::makeTempDir("plain");
             rz::test::writeFile(folder + "/README.TXT", "readme\r\n");
             return folder;
         },
         u8"指定されたフォルダにINDEXファイルが存在しません。"},
        {"a UTF-16 index file",
         [](RorozReadCheck& test) {
             const std::string folder = test.sample("index_h20_05_ok");
             const std::string index = folder + "/INDEX_D.XML";
             std::u16string text;
             EXPECT_TRUE(rz::cp932ToUtf16(replaced(rz::test::readFile(index), "Shift_JIS", "UTF-16"), text));
             std::string bytes("\xFF\xFE", 2);
             for (char16_t c : text) {
                 bytes.push_back(static_cast<char>(c & 0xFF));
                 bytes.push_back(static_cast<char>(c >> 8));
             }
             rz::test::writeFile(index, bytes);
             return folder;
         },
         u8"文字コードがShift_JISではないため読込ができません。"},
        {"an index of no shipped edition",
         [](RorozReadCheck& test) {
             const std::string folder = test.sample("index_h20_05_ok");
             const std::string index = folder + "/INDEX_D.XML";
             rz::test::writeFile(index, replaced(replaced(rz::test::readFile(index), "INDEX_D04.DTD", "INDEX_D09.DTD"),
                                                 "DTD_version=\"04\"", "DTD_version=\"09\""));
             fs::rename(folder + "/INDEX_D04.DTD", folder + "/INDEX_D09.DTD");
             return folder;
         },
         u8"に対応する要領がありません。[DTDファイル名]INDEX_D09.DTD [DTDバージョン]09"},
        {"an index that two guidelines claim",
         [](RorozReadCheck& test) {
             // a per-user master of the shipped stamp whose load map gives the edition twice
             test.perUserMasterCopy();
             const std::string loadMap = test.perUserMaster() + "/CONF/LOADMAP.XML";
             const std::string text = rz::test::readFile(loadMap);
             const size_t start = text.find("<loadmapitem><管理ファイル名>INDEX_D.XML</管理ファイル名><DTDファイル名>INDEX_D04.DTD");
             const size_t end = text.find("</loadmapitem>", start) + std::string("</loadmapitem>").size();
             EXPECT_NE(start, std::string::npos);
             const std::string twin = replaced(text.substr(start, end - start), "<SPEC_KEY>H20_05<", "<SPEC_KEY>H20_05B<");
             rz::test::writeFile(loadMap, text.substr(0, end) + "\r\n  " + twin + text.substr(end));
             return test.sample("index_h20_05_ok");
         },
         u8"に対応する要領が複数あります。\n  国土交通省/土木/設計 H20_05\n  国土交通省/土木/設計 H20_05B\n"},
        {"a medium folder that does not exist",
         [](RorozReadCheck&) { return rz::test::makeTempDir("gone") + "/MEDIUM"; },
         u8"指定されたフォルダが存在しません。"},
        {"a work root that cannot be written",
         [](RorozReadCheck& test) {
             // the medium-information root is a file: no work folder can be made under it
             fs::create_directories(test.privateTemp());
             rz::test::writeFile(test.privateTemp() + "/_DENORDER", "");
             return test.sample("index_h20_05_ok");
         },
         u8"媒体読込に失敗しました。"},
        {"the product already started by the shell",
         [](RorozReadCheck& test) { return test.sample("index_h20_05_ok"); },
         u8"Rillow発注者版が起動しているため、媒体読込を行うことができません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const std::string medium = c.prepare(*this);
        const auto before = snapshot(medium);
        HANDLE shell = nullptr;
        if (std::string(c.name).find("shell") != std::string::npos) {
            shell = CreateMutex(nullptr, TRUE, kInstanceMutex);
            ASSERT_NE(shell, nullptr);
        }
        EXPECT_EQ(run(medium), 1) << out << err;
        if (shell != nullptr) {
            ReleaseMutex(shell);
            CloseHandle(shell);
        }
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(snapshot(medium), before) << "the medium is only read";
        EXPECT_TRUE(workFolders().empty()) << "no work area stays";
        TearDown();
    }
}

TEST_F(RorozReadCheck, AMediumWhosePackIsMissingFailsAndRollsBack) {
    // a per-user master of the shipped stamp whose guideline names a pack that is not there
    perUserMasterCopy();
    const std::string specdef = perUserMaster() + "/SPEC/SPECDEF_DOBOKU_SEKKEI.XML";
    rz::test::writeFile(specdef, replaced(rz::test::readFile(specdef), "OstraD.dll", "OstraZ.dll"));
    const std::string medium = sample("index_h20_05_findings");
    const auto before = snapshot(medium);
    EXPECT_EQ(run(medium), 1) << out << err;
    EXPECT_NE(err.find(u8"要領ライブラリのロードに失敗しました。"), std::string::npos) << err;
    EXPECT_NE(err.find(u8"媒体読込に失敗しました。"), std::string::npos) << err;
    EXPECT_EQ(snapshot(medium), before);
    EXPECT_TRUE(workFolders().empty());
}

TEST_F(RorozReadCheck, AnOlderPerUserMasterIsReplacedBeforeTheRunReadsIt) {
    // an older per-user master whose load map knows no guideline at all
    perUserMasterCopy();
    rz::test::writeFile(perUserMaster() + "/MASTERVERSION.TXT", "0\r\n");
    rz::test::writeFile(perUserMaster() + "/CONF/LOADMAP.XML",
                        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<loadmap/>\r\n");
    run(sample("index_h20_05_ok"));
    EXPECT_EQ(rz::test::readFile(perUserMaster() + "/MASTERVERSION.TXT"),
              rz::test::readFile(appDir() + "/Master/4003/MASTERVERSION.TXT"));
    EXPECT_NE(out.find(u8"要領: 国土交通省/土木/設計 H20_05"), std::string::npos) << out << err;
}

TEST_F(RorozReadCheck, AMediumByTheGuidelineRaisesNoFinding) {
    const std::string medium = sample("index_h20_05_ok");
    const auto before = snapshot(medium);
    {
        // it never starts a display, not even one asked for that is not there
        rz::test::ScopedEnvironment noDisplay({{"ROROZ_DISPLAY", "gtk"}, {"DISPLAY", ":4999"}});
        ASSERT_EQ(run(medium), 0) << out << err;
    }
    const std::string work = reported(out, u8"作業フォルダ");
    ASSERT_FALSE(work.empty()) << out;
    EXPECT_EQ(reported(out, u8"チェック結果"), work + "/WORK/CHECKRESULT.DXML");
    EXPECT_EQ(findingsOf(work + "/WORK/CHECKRESULT.DXML"), std::vector<Finding>());
    const std::string html = reported(out, u8"検査結果リスト");
    EXPECT_EQ(html, work + "/KENSA/KENSA.HTML");
    ASSERT_TRUE(fs::is_regular_file(html));
    const std::string page = rz::toUtf8(rz::test::readFile(rz::fromUtf8(html)));
    EXPECT_EQ(page.find(u8"<td>エラー</td>"), std::string::npos) << page;
    EXPECT_EQ(page.find(u8"<td>注意</td>"), std::string::npos) << page;
    EXPECT_TRUE(fs::is_regular_file(reported(out, u8"ログ")));
    EXPECT_EQ(snapshot(medium), before);
}

TEST_F(RorozReadCheck, AMediumWithFindingsRaisesTheTablesFindings) {
    const std::string medium = sample("index_h20_05_findings");
    const auto before = snapshot(medium);
    ASSERT_EQ(run(medium), 0) << out << err;
    const std::string work = reported(out, u8"作業フォルダ");
    ASSERT_FALSE(work.empty()) << out;
    const std::vector<Finding> expected = tableFindings(std::string(ROROZ_TEST_SOURCE_DIR) +
                                                            "/../../../samples/tables/index_h20_05_findings.tsv",
                                                        appDir() + "/Master/4003/CONF/ERRMSG.XML");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(findingsOf(work + "/WORK/CHECKRESULT.DXML"), expected);
    const std::string page = rz::toUtf8(rz::test::readFile(rz::fromUtf8(reported(out, u8"検査結果リスト"))));
    for (const Finding& finding : expected) {
        EXPECT_NE(page.find("<td>" + std::get<1>(finding) + "</td><td>" + std::get<2>(finding) + "</td><td>" +
                            std::get<3>(finding) + "</td>"),
                  std::string::npos)
            << std::get<3>(finding);
    }
    EXPECT_EQ(snapshot(medium), before);

    // another process of the same user reopens the recent work area with the same tree
    const std::string view = rz::test::makeTempDir("reopen") + "/view.txt";
    setenv(kReopenMark, view.c_str(), 1);
    std::string childErr;
    EXPECT_EQ(rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=RorozReadCheckChild.*"}, childErr), 0)
        << childErr;
    unsetenv(kReopenMark);
    const std::string reopened = rz::test::readFile(view);
    const size_t line = reopened.find('\n');
    ASSERT_NE(line, std::string::npos) << reopened;
    EXPECT_EQ(rz::toUtf8(reopened.substr(0, line)), work);
    EXPECT_EQ(reopened.substr(line + 1), savedTree(work) + "\n" + std::to_string(findingsOf(work + "/WORK/CHECKRESULT.DXML").size()));
}

TEST_F(RorozReadCheck, TwoRunsOfOneMediumEachKeepTheirWorkArea) {
    const std::string medium = sample("index_h20_05_ok");
    ASSERT_EQ(run(medium), 0) << out << err;
    const std::string first = reported(out, u8"作業フォルダ");
    ASSERT_EQ(run(medium), 0) << out << err;
    const std::string second = reported(out, u8"作業フォルダ");
    EXPECT_NE(first, second);
    for (const std::string& work : {first, second}) {
        EXPECT_TRUE(fs::is_regular_file(work + "/WORK/CHECKRESULT.DXML")) << work;
        EXPECT_TRUE(fs::is_regular_file(work + "/KENSA/KENSA.HTML")) << work;
    }
}

// Runs in the process that AMediumWithFindingsRaisesTheTablesFindings starts: the product in
// this process, the recent work area reopened as the application does at its start.
TEST(RorozReadCheckChild, ReopensTheRecentWorkArea) {
    const char* view = std::getenv(kReopenMark);
    if (view == nullptr) GTEST_SKIP() << "started by RorozReadCheck";
    CoreMain::initialize(4003);
    ASSERT_TRUE(SerializeOperator().deserialize());
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    LoggingManager& logging = brume::activeManager<LoggingManager>(MANAGER_LOGGING);
    auto* checks = dynamic_cast<CheckLogAppender*>(
        logging.getCategory(LoggingManager::CHECK_LOG)->getAppender(LoggingManager::CHECK_LOG));
    ASSERT_NE(checks, nullptr);
    unsigned int findings = 0;
    for (Properties& record : checks->copyErrList()) {
        const std::string evaluation = record.getProperty("評価").toString();
        if (evaluation == "エラー" || evaluation == "注意") ++findings;
    }
    rz::test::writeFile(view, workArea.getProperties().getProperty("WorkPath").toString() + "\n" +
                                  treeOf(hierarchy.getRoot()) + "\n" + std::to_string(findings));
}

}  // namespace
