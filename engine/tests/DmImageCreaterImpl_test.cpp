// The ordering documents' image builder base: the size check against the medium, the question
// for a missing file, the pruning of empty optional elements and the save of a management XML.
#include "support/DmCheckerFixture.h"

#include <moldo/DmImageCreaterImpl.h>
#include <moldo/RuleImpl.h>

#include <brume/BrumeException.h>
#include <garnox/IThread.h>
#include <garnox/Properties.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <win32/fileapi.h>

#include <deque>
#include <functional>
#include <memory>

using namespace moldo_test;

namespace {

// A rule without masters.
class BareRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return nullptr; }
};

// A worker whose user answers the questions from a script; each question is counted, and an
// action may run while the user "looks" (before the answer goes back).
class ScriptedThread : public IThread {
public:
    ScriptedThread() : IThread(false) {}
    void start() override {}
    int notify(int) override { return 0; }
    int stepProgress() override { return 0; }
    int setProgress(int, int, int, void*) override { return 0; }
    // Takes the next answer from the front of the script, then runs whileAsking, and only then
    // writes the answer through data, which must point to an unsigned int. A change made by
    // whileAsking is thus in place before the asker sees the answer. With the script used up the
    // answer is 0, which isFile takes as going on without the file.
    int stepNotify(int message, void* data) override {
        messages.push_back(message);
        const unsigned int answer = answers.empty() ? 0 : answers.front();
        if (!answers.empty()) answers.pop_front();
        if (whileAsking) whileAsking();
        *static_cast<unsigned int*>(data) = answer;
        return 0;
    }
    int stepSignal(int, void*) override { return 0; }
    int setRangeSignal(int, int, int, void*) override { return 0; }
    int sendSignal(int) override { return 0; }
    int getPos() override { return 0; }
    int getMax() override { return 100; }

    std::deque<unsigned int> answers;
    std::vector<int> messages;
    std::function<void()> whileAsking;
};

class DmImageCreaterTest : public DmCheckerFixture {
protected:
    void SetUp() override {
        DmCheckerFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // dmLogging would be used although the fixture is not ready.
        if (HasFatalFailure()) return;
        // The category is removed before the capturing appender is set, so that what the builder
        // logs there arrives in imageRead, where a test can count it.
        dmLogging->removeCategory(DmLoggingManager::IMAGEREAD_LOG);
        dmLogging->setAppender(DmLoggingManager::IMAGEREAD_LOG, new CaptureAppender(imageRead, false));
    }

    // A document loaded from the CP932 text.
    std::unique_ptr<XmlDOMDocument> document(const std::string& xml) {
        // The counter is shared with text() and raised on each use, so a test that loads and saves
        // in turn gets doc1.xml, saved2.xml, doc3.xml and never overwrites its own files.
        const std::string path = rz::join(work, "doc" + std::to_string(++m_documents) + ".xml");
        rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>" + xml);
        std::unique_ptr<XmlDOMDocument> loaded(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(loaded->load(path, false));
        return loaded;
    }
    // The document as saved, without its declaration and line ends.
    std::string text(XmlDOMDocument& loaded) {
        const std::string path = rz::join(work, "saved" + std::to_string(++m_documents) + ".xml");
        EXPECT_TRUE(loaded.save(path, true));
        std::string saved = rz::test::readFile(path);
        // Relies on save writing an XML declaration: the text kept starts right after its closing
        // mark.
        saved = saved.substr(saved.find("?>") + 2);
        std::string compact;
        // Working byte by byte cannot split a character, since the second byte of a CP932 pair is
        // never 0x0D or 0x0A.
        for (char c : saved) {
            if (c != '\r' && c != '\n') compact += c;
        }
        return compact;
    }

    std::vector<CapturedEvent> imageRead;

private:
    int m_documents = 0;
};

}  // namespace

TEST_F(DmImageCreaterTest, AFileAsLargeAsTheMediumPassesOneByteMoreIsLoggedWithTheObjectsName) {
    DmImageCreaterImpl builder(indexRule);
    IRoroz* object = dmObject(kIndexFile, {}, 0, "INDEX_T.XML");
    ASSERT_NE(object, nullptr);
    // The medium's size comes second and the file's size third; equal sizes pass. Both values
    // exceed 32 bits (4294967295 at most), so a narrowing in between would change the numbers
    // compared.
    EXPECT_TRUE(builder.checkFileSize(object, 4690000000LL, 4690000000LL));
    EXPECT_TRUE(imageRead.empty());
    EXPECT_FALSE(builder.checkFileSize(object, 4690000000LL, 4690000001LL));
    ASSERT_EQ(imageRead.size(), 1u);
    EXPECT_EQ(imageRead[0].message, "[INDEX_T.XML]ファイルサイズがメディアサイズを超えています。");
    EXPECT_EQ(imageRead[0].priority, 607);
    // The same message must also reach the fixture's log exactly once, besides the captured
    // category.
    EXPECT_EQ(logLinesWith("[INDEX_T.XML]ファイルサイズがメディアサイズを超えています。").size(), 1u);
}

TEST_F(DmImageCreaterTest, AMissingFileIsAskedForUntilTheUserDecides) {
    const std::string missing = rz::join(work, "LATER.PDF");
    struct Case {
        const char* name;
        std::deque<unsigned int> answers;
        bool appearsWhileAsking;
        bool expected;
        size_t questions;
    };
    // Answer 3 gives false, 0 gives true although the file is still missing, and 4 makes isFile
    // look again. In the third row the new look fails, so a second question follows and takes the
    // 3. In the last row the file was written during the first question, so the new look finds it
    // and one question is enough.
    const Case cases[] = {
        {"skip this file", {3}, false, false, 1},
        {"go on without it", {0}, false, true, 1},
        {"look again, still missing, then skip", {4, 3}, false, false, 2},
        {"look again after it was put there", {4}, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must start with the file missing, whatever an earlier run left in the folder.
        DeleteFile(missing.c_str());
        ScriptedThread thread;
        thread.answers = c.answers;
        if (c.appearsWhileAsking) thread.whileAsking = [&] { rz::test::writeFile(missing, "x"); };
        DmImageCreaterImpl builder(indexRule);
        builder.setThread(&thread);
        unsigned int answer = 99;
        EXPECT_EQ(builder.isFile(missing, answer), c.expected);
        // Compares number and kind of the questions at once: two questions must give {1143, 1143}.
        EXPECT_EQ(thread.messages, std::vector<int>(c.questions, 1143));
        // The path asked about is passed on through the PastePath property, not through the
        // notification itself.
        EXPECT_EQ(dmProperties().getProperty("PastePath").toString(), missing);
    }
    // The last case created the file, and the steps below need it missing again.
    DeleteFile(missing.c_str());

    // A file that is there is never asked for; "skip this file" asks again next time; "skip
    // every file" ends the questions for the builder's life.
    ScriptedThread thread;
    // The first call for the missing file uses up the 3 and the second the 5. A third question
    // would find the script empty, get 0 and return true, so both the false result and the count
    // of two show that none was asked.
    thread.answers = {3, 5};
    DmImageCreaterImpl builder(indexRule);
    builder.setThread(&thread);
    unsigned int answer = 0;
    EXPECT_TRUE(builder.isFile(rz::join(image, ""), answer));
    EXPECT_TRUE(thread.messages.empty());
    EXPECT_FALSE(builder.isFile(missing, answer));
    EXPECT_FALSE(builder.isFile(missing, answer));
    EXPECT_EQ(answer, 5u);
    EXPECT_FALSE(builder.isFile(missing, answer));
    EXPECT_EQ(thread.messages.size(), 2u);
}

TEST_F(DmImageCreaterTest, WithoutTheDmWorkAreaTheQuestionCannotBeAsked) {
    CoreMain::getInstance()->appendManager(dmWorkArea->getType(), nullptr);
    DmImageCreaterImpl builder(indexRule);
    unsigned int answer = 0;
    EXPECT_THROW(builder.isFile(rz::join(work, "NONE.PDF"), answer), BrumeException);
    // The core instance is shared, so the manager is registered again. EXPECT_THROW does not leave
    // the test when it fails, so this line is reached in that case too.
    CoreMain::getInstance()->appendManager(dmWorkArea->getType(), dmWorkArea);
}

TEST_F(DmImageCreaterTest, EmptyOptionalElementsArePrunedTextAndRequiredOnesStay) {
    // 件名 and 発注年度 are optional (occurrence 1) and empty, with and without an end tag;
    // 発注者 holds a single space; データ区分 (occurrence 2) must stay even when empty.
    std::unique_ptr<XmlDOMDocument> doc = document(
        "<minidata><基礎情報><件名/><発注年度></発注年度><発注者> </発注者><担当者>山田</担当者></基礎情報>"
        "<データ情報><データ区分/><データ名称/></データ情報><データ情報><データ名称>図</データ名称></データ情報></minidata>");
    DmImageCreaterImpl builder(indexRule);
    EXPECT_TRUE(builder.deleteElement(doc.get(), 7));
    // The decision is made for each element by itself: the empty データ名称 goes from the first データ情報,
    // while the one holding 図 stays in the second.
    EXPECT_EQ(text(*doc),
              "<minidata><基礎情報><発注者> </発注者><担当者>山田</担当者></基礎情報>"
              "<データ情報><データ区分/></データ情報><データ情報><データ名称>図</データ名称></データ情報></minidata>");
    // The cached schema serves the next document; its root stays even when it ends up empty.
    std::unique_ptr<XmlDOMDocument> second = document("<minidata><件名/></minidata>");
    EXPECT_TRUE(builder.deleteElement(second.get(), 7));
    EXPECT_EQ(text(*second), "<minidata/>");
}

TEST_F(DmImageCreaterTest, WithoutASchemaMasterNothingIsPruned) {
    BareRule bare;
    DmImageCreaterImpl builder(&bare);
    std::unique_ptr<XmlDOMDocument> doc = document("<minidata><件名/></minidata>");
    // The bare rule has no schema to tell optional elements from required ones, so the call
    // reports false and leaves even an empty element in place.
    EXPECT_FALSE(builder.deleteElement(doc.get(), 1));
    EXPECT_EQ(text(*doc), "<minidata><件名/></minidata>");
}

TEST_F(DmImageCreaterTest, DeleteNodeRemovesEveryElementOfTheNameAndNothingElse) {
    DmImageCreaterImpl builder(indexRule);
    std::unique_ptr<XmlDOMDocument> doc =
        document("<a><b>1</b><c><b><b/></b></c><b/><d>b</d></a>");
    // A name that does not occur is no failure: the result is true and the document is unchanged.
    EXPECT_TRUE(builder.deleteNode(doc.get(), "x"));
    EXPECT_EQ(text(*doc), "<a><b>1</b><c><b><b/></b></c><b/><d>b</d></a>");
    // The inner b disappears together with the b around it, so the removal must cope with matches
    // nested in one another. The emptied c stays, and so does d, whose text merely equals the
    // name.
    EXPECT_TRUE(builder.deleteNode(doc.get(), "b"));
    EXPECT_EQ(text(*doc), "<a><c/><d>b</d></a>");
    // The root is kept even when its name matches, and the result is still true.
    EXPECT_TRUE(builder.deleteNode(doc.get(), "a"));
    EXPECT_EQ(text(*doc), "<a><c/><d>b</d></a>");
}

TEST_F(DmImageCreaterTest, TheSavedXmlNamesItsDtdAndStyleSheet) {
    DmImageCreaterImpl builder(indexRule);
    std::unique_ptr<XmlDOMDocument> doc = document("<minidata><件名>橋</件名></minidata>");
    const std::string path = rz::join(work, "OUT.XML");
    ASSERT_TRUE(builder.saveXMLFile(doc.get(), path, "INDEX_T.DTD", "INDEX_T.XSL"));
    std::unique_ptr<XmlDOMDocument> back(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(back->load(path, false));
    EXPECT_EQ(back->getDocument().getSchemaName(), "INDEX_T.DTD");
    EXPECT_EQ(back->getDocument().getStylesheetName(), "INDEX_T.XSL");
    EXPECT_EQ(builder.getFileSize(path), rz::fileSize(path));

    // No style sheet given: none is named. A folder that does not exist: nothing written.
    std::unique_ptr<XmlDOMDocument> plain = document("<minidata/>");
    ASSERT_TRUE(builder.saveXMLFile(plain.get(), rz::join(work, "PLAIN.XML"), "INDEX_T.DTD", ""));
    // back still holds the first file, so an empty style sheet name also shows that load replaces
    // the earlier one.
    ASSERT_TRUE(back->load(rz::join(work, "PLAIN.XML"), false));
    EXPECT_EQ(back->getDocument().getStylesheetName(), "");
    EXPECT_FALSE(builder.saveXMLFile(plain.get(), rz::join(work, "NO/SUCH/X.XML"), "INDEX_T.DTD", ""));
    // A file that does not exist counts as size 0.
    EXPECT_EQ(builder.getFileSize(rz::join(work, "NO/SUCH/X.XML")), 0);
}

TEST_F(DmImageCreaterTest, TakingTheRasterMapBackKeepsWhatTheCallerHeld) {
    DmImageCreaterImpl builder(indexRule);
    builder.setMapRaster({{"A", {"a1"}}, {"B", {"b1", "b2"}}});
    DmImageCreaterImpl::RasterMap held{{"A", {"old"}}};
    // Merges by key: A is already held and keeps "old" instead of taking "a1", while the missing B
    // is added with both its entries.
    builder.getMapRaster(held);
    EXPECT_EQ(held, (DmImageCreaterImpl::RasterMap{{"A", {"old"}}, {"B", {"b1", "b2"}}}));
    // A copy carries the map and the settings, not the builder's schema cache.
    builder.setXMLFilePath("/x/DEN1.tmp");
    DmImageCreaterImpl copy(builder);
    EXPECT_EQ(copy.getXMLFilePath(), "/x/DEN1.tmp");
    DmImageCreaterImpl::RasterMap taken;
    copy.getMapRaster(taken);
    // Starting from an empty map, both keys arrive. The copy was made after the first
    // getMapRaster, so that call did not empty the builder's own map.
    EXPECT_EQ(taken.size(), 2u);
}
