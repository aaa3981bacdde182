// The document writer: where XML, style sheet and HTML land, that a failed, cancelled or refused
// run leaves neither a file in the output folder nor one in the master's "TEMP", and that CP932
// text reaches the HTML byte for byte.
#include "MiniGuideline.h"
#include "ProgressThread.h"

#include <moldo/LeafItem.h>
#include <moldo/OutputCreateOperator.h>

#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <brume/CoreMain.h>

#include <win32/fileapi.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/resource.h>

#include <string>
#include <vector>

using moldo_test::EngineFixture;
using moldo_test::ProgressThread;

// The test program's own version block: what the client product shows when started without "-C".
RZ_VERSION_INFO(RZ_VERSION(1, 0, 0, 1), RZ_VERSION(2, 5, 0, 0), {"ProductName", "試験用プログラム"});

namespace {

const char* const kSheet =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
    "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\r\n"
    "<xsl:output method=\"html\" encoding=\"Shift_JIS\"/>\r\n"
    "<xsl:template match=\"/\"><html><head><title>試験</title></head><body>"
    "<p><xsl:value-of select=\"testdoc/本文\"/></p></body></html></xsl:template>\r\n"
    "</xsl:stylesheet>\r\n";

class TestOutput;

// One child step: answers its result, cancelling the run first when asked.
struct Step {
    TestOutput* owner;
    bool result;
    bool cancels;
    bool action();
};

class TestOutput : public OutputCreateOperator {
public:
    using OutputCreateOperator::createSoftInfo;
    using OutputCreateOperator::createXmlDocument;
    using OutputCreateOperator::rootElement;
    TestOutput(const std::string& path, SAVE_TYPE type, std::string text, std::vector<Step> steps = {})
        : OutputCreateOperator(path, type), m_text(std::move(text)), m_steps(std::move(steps)) {
        for (Step& step : m_steps) step.owner = this;
    }

protected:
    std::string getRootTagName() override { return "testdoc"; }
    std::string getXSLName() override { return "T.XSL"; }
    bool _action() override {
        Xcs270XmlNode root = rootElement();
        root.appendChild(root.getOwner().createElement("ソフト情報"));
        createNode(&root, "本文", m_text);
        return createSoftInfo(&root);
    }
    int _createChildren(std::list<IImageReadItem*>& children) override {
        for (Step& step : m_steps) children.push_back(new LeafItem<Step>(this, new Step(step), 1));
        return static_cast<int>(children.size());
    }

private:
    std::string m_text;
    std::vector<Step> m_steps;
};

bool Step::action() {
    if (cancels) owner->cancel();
    return result;
}

class OutputWriter : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rz::test::writeFile(rz::join(masterFolder, "CONF/T.XSL"), kSheet);
        out = rz::test::makeTempDir("out");
    }

    // The names in a folder; empty for a folder that does not exist.
    static std::vector<std::string> names(const std::string& folder) {
        std::vector<rz::FolderEntry> entries;
        std::vector<std::string> out;
        if (rz::listFolder(folder, entries))
            for (const rz::FolderEntry& entry : entries) out.push_back(entry.name);
        return out;
    }

    std::string temp() const { return rz::join(masterFolder, "TEMP"); }

    std::string out;
};

}  // namespace

TEST_F(OutputWriter, XmlOutputIsTheDocumentWithItsSheetBesideItBothReplaced) {
    rz::test::writeFile(out + "/KENSA.XML", "old");
    rz::test::writeFile(out + "/T.XSL", "old");
    TestOutput output(out + "/KENSA.XML", SAVE_XML, "本文です");
    ProgressThread thread;
    output.action(&thread);
    EXPECT_EQ(thread.messages, std::vector<int>{2});
    const std::string xml = rz::test::readFile(out + "/KENSA.XML");
    EXPECT_NE(xml.find("<?xml-stylesheet"), std::string::npos) << xml;
    EXPECT_NE(xml.find("T.XSL"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<本文>本文です</本文>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<出力日>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<バージョン>"), std::string::npos) << xml;
    EXPECT_EQ(rz::test::readFile(out + "/T.XSL"), kSheet);
    EXPECT_EQ(names(out), (std::vector<std::string>{"KENSA.XML", "T.XSL"}));
    EXPECT_TRUE(names(temp()).empty());
}

TEST_F(OutputWriter, HtmlGoesBesideTheOutputPathUnderItsOwnName) {
    const struct {
        const char* output;
        const char* html;
    } cases[] = {
        {"KENSA.XML", "KENSA.HTML"},
        {"list.html.xml", "list.html"},
        {"a.b.xml", "a.b.HTML"},
        {"plain", "plain.HTML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const std::string folder = rz::test::makeTempDir("html");
        TestOutput output(folder + "/" + c.output, SAVE_HTML, "x");
        EXPECT_EQ(OutputCreateOperator::htmlPath(folder + "/" + c.output), folder + "/" + c.html);
        EXPECT_EQ(output.action(nullptr), 2);
        EXPECT_EQ(names(folder), std::vector<std::string>{c.html});
    }
}

TEST_F(OutputWriter, ManagementFileCharactersReachTheHtmlAsTheSameBytes) {
    // NEC row 13, IBM extension, user-defined, 0x815F and 0x8160; the NEC-selected copy of an IBM
    // character comes out as the IBM code.
    const std::string text = "\x87\x40\xFA\x40\xFB\xFC\xF0\x40\x81\x5F\x81\x60";
    TestOutput output(out + "/KENSA.XML", SAVE_HTML, text + "\xEE\xE0");
    ASSERT_EQ(output.action(nullptr), 2);
    const std::string html = rz::test::readFile(out + "/KENSA.HTML");
    EXPECT_NE(html.find("<p>" + text + "\xFB\xFC</p>"), std::string::npos) << html;
}

TEST_F(OutputWriter, AFailedCancelledOrRefusedRunLeavesNothingBehind) {
    struct Case {
        const char* name;
        std::string folder;  // empty: the test's output folder
        SAVE_TYPE type;
        std::vector<Step> steps;
        const char* sheet;  // null: the good one; "": none
        int result;
        std::string message;
    } cases[] = {
        {"missing folder", out + "/none", SAVE_XML, {}, nullptr, 3, "フォルダ・ファイルへのアクセス権がありません。" + out + "/none"},
        {"failing child", "", SAVE_HTML, {{nullptr, true, false}, {nullptr, false, false}}, nullptr, 3, ""},
        {"cancel", "", SAVE_XML, {{nullptr, true, true}, {nullptr, true, false}}, nullptr, 3, ""},
        {"sheet missing", "", SAVE_XML, {}, "", 3, "一時フォルダへのXSL出力に失敗しました。"},
        {"sheet broken", "", SAVE_HTML, {}, "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                                            "<xsl:template match=\"/\"><xsl:value-of select=\"((\"/></xsl:template></xsl:stylesheet>",
         3, "HTML出力に失敗しました。:" + out + "/KENSA.HTML"},
        {"sheet reading outside its folder", "", SAVE_HTML, {}, "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                                                                "<xsl:template match=\"/\"><xsl:value-of select=\"document('../../x.xml')\"/>"
                                                                "</xsl:template></xsl:stylesheet>",
         3, "refused to read"},
        {"no such save type", "", static_cast<SAVE_TYPE>(2), {}, nullptr, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string sheet = rz::join(masterFolder, "CONF/T.XSL");
        if (c.sheet == nullptr) rz::test::writeFile(sheet, kSheet);
        else if (*c.sheet == '\0') DeleteFileA(sheet.c_str());
        else rz::test::writeFile(sheet, c.sheet);
        const std::string folder = c.folder.empty() ? out : c.folder;
        TestOutput output(folder + "/KENSA.XML", c.type, "x", c.steps);
        ProgressThread thread;
        output.action(&thread);
        EXPECT_EQ(thread.messages, std::vector<int>{c.result});
        EXPECT_TRUE(names(out).empty());
        EXPECT_TRUE(names(temp()).empty());
        if (!c.message.empty()) {
            EXPECT_FALSE(logLinesWith(c.message).empty()) << c.message;
        }
    }
}

TEST_F(OutputWriter, TheClientProductNamesTheRunningProgram) {
    TestOutput output(out + "/KENSA.XML", SAVE_XML, "x");
    ASSERT_TRUE(output.createXmlDocument());
    Xcs270XmlNode root = output.rootElement();
    Xcs270XmlNode block = root.appendChild(root.getOwner().createElement("ソフト情報"));
    CoreMain::getInstance()->setActiveProductID(4002);
    const bool made = output.createSoftInfo(&root);
    CoreMain::getInstance()->setActiveProductID(product);
    ASSERT_TRUE(made);
    const Xcs270XmlNode version = block.getElementsByTagName("バージョン").item(0);
    EXPECT_EQ(version.getFirstChild().getValue(), "試験用プログラム Ver2.50");
}

TEST(OutputNodes, TextElementsUnderANodeAndNoneUnderNothing) {
    EXPECT_TRUE(OutputCreateOperator::createNode(nullptr, "a", "b").isNull());
    Xcs270XmlNode none;
    EXPECT_TRUE(OutputCreateOperator::createNodePath(&none, "a", "b", "c").isNull());
}
