// Conversion events and their handlers without a worker: the event's fields and progress, the
// order of the handlers and a handler that throws, the logging handler's lines, and the attach
// handler on converted files laid out by hand (moves, the PDF copy, pages, raster files, files
// outside their target).
#include "ConvertFixture.h"

#include <moldo/ConverEventLoggingHandler.h>
#include <moldo/ConvertEventFileAttachHandler.h>

#include <net/Request.h>

#include <filesystem>
#include <memory>

using namespace moldo_test;

namespace {

TEST(FC_Event, FieldsAndProgress) {
    struct Case {
        const char* name;
        std::string body;
        size_t fields;
    };
    const Case cases[] = {
        {"empty body", "", 0},
        {"one field", "7", 1},
        {"empty fields kept", "1\t\t\t", 4},
        {"TAB inside a double-byte character is no separator", std::string("\x81\x09\t") + "x", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FC_Event event("#FE#", c.body, 0, 0);
        EXPECT_EQ(event.fields.size(), c.fields);
        EXPECT_EQ(event.objectId, 0u);
    }
}

class ConvertEventTest : public ConvertFixture {
protected:
    // Writes a file at a path of the work area's upper-case form.
    static void put(const std::string& path, const std::string& content) {
        rz::test::writeFile(rz::osPath(path), content);
    }

    // A "#FE#" body as the worker writes it.
    static std::string finished(const std::string& result, const std::string& source, const std::string& preview,
                                const std::string& meta, const std::string& markup, const std::string& thumbnail,
                                const std::string& pages, const std::string& index = "1",
                                const std::string& count = "1") {
        return result + "\t" + source + "\t" + preview + "\t" + meta + "\t" + markup + "\t" + thumbnail + "\t" + pages +
               "\t1\t" + index + "\t" + count;
    }
    void notify(const std::string& code, const std::string& body) {
        Request request(code, body);
        convert->eventNotify(&request);
    }
};

TEST_F(ConvertEventTest, ProgressComesFromTenFieldsOnly) {
    notify("#FE#", finished("2", key("A.P21"), "", "", "", "", "0", "3", "8"));
    notify("#FE#", "2\tA\t\t\t\t\t0\t1\t3");            // 9 fields
    notify("#FE#", "2\tA\t\t\t\t\t0\t1\t3\t8\tx");      // 11 fields
    notify("#SS#", "1\t2\t3\t4\t5\t6\t7\t8\t3\t8");     // not a finished file
    std::vector<RecordingHandler::Seen> seen = recorder.seen();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].index, 3);
    EXPECT_EQ(seen[0].count, 8);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(seen[i].count, 0);
}

TEST_F(ConvertEventTest, HandlersRunByLevelAndOneThatThrowsStopsNoOther) {
    struct Ordered : ConvertEventHandler {
        Ordered(short level, std::vector<short>* order) : level(level), order(order) {}
        void action(const FC_Event&) const override { order->push_back(level); }
        short getHandlerLevel() const override { return level; }
        short level;
        std::vector<short>* order;
    };
    std::vector<short> order;
    Ordered low(1, &order), high(7, &order), alsoFive(5, &order);
    convert->setEventHandler(&low);
    convert->setEventHandler(&high);
    convert->setEventHandler(&alsoFive);  // after the recorder: same level, later registration
    recorder.throwOn = "#KK#";
    notify("#KK#", "x");
    EXPECT_EQ(order, (std::vector<short>{7, 5, 1}));
    EXPECT_EQ(recorder.withCode("#KK#").size(), 1u);
    EXPECT_EQ(logLinesWith("イメージ変換イベントの通知に失敗しました。 #KK#x").size(), 1u);
    EXPECT_EQ(logLinesWith("イメージ変換MSG CMD_CONVERT_KILL:#KK#x").size(), 1u);  // the logging handler ran too

    EXPECT_TRUE(convert->removeEventHandler(&high));
    EXPECT_FALSE(convert->removeEventHandler(&high));
    convert->removeEventHandler(&low);
    convert->removeEventHandler(&alsoFive);
}

TEST_F(ConvertEventTest, TheLoggingHandlerWritesEachEventAsItsKindAsks) {
    struct Case {
        const char* code;
        std::string body;
        std::string line;
    };
    const Case cases[] = {
        {"#CS#", "w.sock", "イメージ変換MSG CMD_CONVERT_START:#CS#w.sock"},
        {"#CE#", "", "イメージ変換が終了"},
        {"#CT#", "", "イメージ変換を停止"},
        {"#CT#", "7", "イメージ変換を停止:ディスク容量が足りません。"},
        {"#FS#", "X.P21\tY", "X.P21のイメージ変換を開始します。"},
        {"#FE#", "1\tX", "イメージ変換MSG CMD_FILE_CONVERT_END:#FE#1\tX"},
        {"#SS#", "busy", "イメージ変換MSG CMD_CONVERT_STATUS:#SS#busy"},
        {"#CV#", "IMAGEREAD_END", "イメージ変換MSG CMD_CONVERT_EVENT:#CV#IMAGEREAD_END"},
        {"#QQ#", "?", "イメージ変換MSG CMD_CONVERT_UNKNOWN:#QQ#?"},
    };
    ConverEventLoggingHandler logging;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        logging.action(FC_Event(c.code, c.body, 0, 0));
        EXPECT_FALSE(logLinesWith(c.line).empty());
    }
    // "#CT#" with another reason is a plain stop.
    EXPECT_EQ(logLinesWith("ディスク容量が足りません。").size(), 1u);
    logging.action(FC_Event("#CT#", "8", 0, 0));
    EXPECT_EQ(logLinesWith("ディスク容量が足りません。").size(), 1u);
}

TEST_F(ConvertEventTest, AttachMovesConvertedFilesCopiesAPdfAndKeepsTheRasterFiles) {
    const unsigned int drawing = deliver("DRAWING/ABC.P21");
    rz::test::writeFile(work + "/DISK1/DRAWING/ABC.TIF", "raster");  // beside the drawing
    const unsigned int document = deliver("DRAWING/DOC.PDF");
    ASSERT_TRUE(writeList());
    const std::string t = target("DRAWING");
    // The target is the drawing's own folder here (no "ModeSystem"), so the raster lies in it too.
    for (const char* name : {"ABC.EMF", "ABC.BMP", "ABC.MTA(P1)", "ABC.MTA(P2)", "ABC.MTA(P3)"})
        put(t + "/" + name, name);
    put(t + "/DOC.PDF", "pdf");  // the document is its own preview

    ConvertEventFileAttachHandler attach;
    const std::string abc = finished("1", key("DRAWING/ABC.P21"), t + "/ABC.EMF", t + "/ABC.MTA", t + "/ABC.~RED",
                                     t + "/ABC.BMP", "2");
    EXPECT_EQ(attach.attachFile(abc, true), drawing);
    const std::string id = std::to_string(drawing);
    RorozRealFile* file = realFile(drawing);
    EXPECT_EQ(file->getPreviewPath(), workFolder("DRAWING/" + id + ".EMF"));
    EXPECT_EQ(file->getMetaPath(), workFolder("DRAWING/" + id + ".MTA"));
    EXPECT_EQ(file->getRedPath(), workFolder("DRAWING/" + id + ".~RED"));
    EXPECT_EQ(file->getMaxPage(), 2);
    EXPECT_FALSE(rz::fileExists(t + "/ABC.EMF"));
    EXPECT_TRUE(rz::fileExists(workFolder("DRAWING/" + id + ".MTA(P2)")));
    EXPECT_TRUE(rz::fileExists(t + "/ABC.MTA(P3)"));  // beyond the page count
    EXPECT_FALSE(rz::fileExists(workFolder("DRAWING/" + id + ".~RED")));  // named, never moved
    EXPECT_EQ(rz::test::readFile(rz::osPath(workFolder("DRAWING/" + id + ".TIF"))), "raster");
    EXPECT_FALSE(rz::fileExists(workFolder("DRAWING/" + id + ".P21")));  // the drawing itself is not copied

    const std::string doc = finished("1", key("DRAWING/DOC.PDF"), t + "/DOC.PDF", "", "", "", "1");
    EXPECT_EQ(attach.attachFile(doc, true), document);
    EXPECT_EQ(realFile(document)->getPreviewPath(), workFolder("DRAWING/" + std::to_string(document) + ".PDF"));
    EXPECT_TRUE(rz::fileExists(t + "/DOC.PDF"));
    EXPECT_EQ(realFile(document)->getThumbnailPath(), "");

    // The work folder has no such folder: the moves fail, the paths stay empty, the warning
    // names the system's reason.
    const unsigned int other = deliver("OTHER/G.P21");
    ASSERT_TRUE(writeList());
    const std::string o = target("OTHER");
    put(o + "/G.EMF", "preview");
    put(o + "/G.BMP", "thumbnail");
    EXPECT_EQ(attach.attachFile(finished("1", key("OTHER/G.P21"), o + "/G.EMF", "", "", o + "/G.BMP", "0"), true), other);
    EXPECT_EQ(realFile(other)->getPreviewPath(), "");
    EXPECT_EQ(realFile(other)->getThumbnailPath(), "");
    EXPECT_EQ(logLinesWith("イメージ変換ファイルのリネームに失敗しました。").size(), 2u);
    EXPECT_TRUE(rz::fileExists(o + "/G.EMF"));
}

TEST_F(ConvertEventTest, FilesOutsideTheirTargetOrUnknownSourcesAttachNothing) {
    const unsigned int drawing = deliver("DRAWING/A.P21");
    const unsigned int unlisted = deliver("DRAWING/U.P21");
    std::vector<WorkAreaManager::WorkAreaObject*> first{entries[0]};
    ASSERT_EQ(convert->createOutfileThumbnailList(first), 1u);
    const std::string t = target("DRAWING");
    put(t + "/A.EMF", "preview");
    put(t + "/U.EMF", "preview");
    const std::string elsewhere = rz::upperPath(work + "/DISK1/ELSEWHERE.EMF");
    put(elsewhere, "a user's file");
    ASSERT_TRUE(rz::createFolderTree(t + "/SUB"));
    put(t + "/SUB/A.EMF", "deeper");
    rz::test::writeFile(work + "/REAL.EMF", "linked");
    std::filesystem::create_symlink(work + "/REAL.EMF", rz::osPath(t) + "/LINK.EMF");

    ConvertEventFileAttachHandler attach;
    struct Case {
        const char* name;
        std::string body;
    };
    const Case cases[] = {
        {"preview elsewhere", finished("1", key("DRAWING/A.P21"), elsewhere, "", "", "", "0")},
        {"thumbnail elsewhere", finished("1", key("DRAWING/A.P21"), "", "", "", elsewhere, "0")},
        {"pages elsewhere", finished("1", key("DRAWING/A.P21"), "", rz::upperPath(work + "/DISK1/X.MTA"), "", "", "1")},
        {"preview in a folder below", finished("1", key("DRAWING/A.P21"), t + "/SUB/A.EMF", "", "", "", "0")},
        {"preview by a way round", finished("1", key("DRAWING/A.P21"), t + "/SUB/../A.EMF", "", "", "", "0")},
        {"preview is the folder", finished("1", key("DRAWING/A.P21"), t + "/SUB", "", "", "", "0")},
        {"preview is a link", finished("1", key("DRAWING/A.P21"), t + "/LINK.EMF", "", "", "", "0")},
        {"source never listed", finished("1", key("DRAWING/U.P21"), t + "/U.EMF", "", "", "", "0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(attach.attachFile(c.body, true), 0u);
    }
    EXPECT_TRUE(rz::fileExists(elsewhere));
    EXPECT_TRUE(rz::fileExists(t + "/SUB/A.EMF"));
    EXPECT_EQ(realFile(drawing)->getPreviewPath(), "");
    EXPECT_EQ(realFile(unlisted)->getPreviewPath(), "");
    EXPECT_EQ(logLinesWith("イメージ変換ファイルが変換先フォルダーにないため、取り込みませんでした。").size(),
              sizeof(cases) / sizeof(cases[0]));

    EXPECT_EQ(rz::test::readFile(work + "/REAL.EMF"), "linked");

    // A page count from the worker beyond its files ends at the first missing page.
    put(t + "/A.MTA(P1)", "page");
    EXPECT_EQ(attach.attachFile(finished("1", key("DRAWING/A.P21"), t + "/A.EMF", t + "/A.MTA", "", "", "2147483647"),
                                true),
              drawing);
    EXPECT_EQ(realFile(drawing)->getMaxPage(), 2147483647);
    EXPECT_TRUE(rz::fileExists(workFolder("DRAWING/" + std::to_string(drawing) + ".MTA(P1)")));
    EXPECT_EQ(logLinesWith("イメージ変換ファイルのリネームに失敗しました。").size(), 1u);
}

}  // namespace
