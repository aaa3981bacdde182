// The steps the drafting-standard checkers share: layer names in findings, drawing kinds in file
// names, the walk over a loaded result file and the data check result file.
#include <sentrel/CADCheckSteps.h>

#include <garnox/BrastelFolder.h>
#include <garnox/WorkAreaManager.h>

#include <zamber/CZamberResult.h>

#include <mfc/file.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(CADCheckSteps, LayerNames) {
    const struct {
        const char* name;
        std::string message, layer;
        bool bracketed;
        std::string afterOpen;
    } cases[] = {
        {"a layer finding", "基準外のレイヤ[D-BMK]に要素が含まれています。", "D-BMK", true, "D-BMK"},
        {"no closing bracket", "layer [D-BMK", "不明なレイヤ", false, ""},
        {"no brackets", "layer", "不明なレイヤ", false, ""},
        {"closing first", "a]b[c]", "不明なレイヤ", true, "c"},
        {"empty name", "[]", "", true, ""},
        // "ー" is 0x81 0x5B: its second byte is no bracket
        {"double-byte name", "[D-ボーダー]", "D-ボーダー", true, "D-ボーダー"},
        {"bracket byte inside a character before the layer", "ー[X]", "X", true, "X"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sentrel::layerNameOf(c.message), c.layer) << c.name;
        std::string layer;
        EXPECT_EQ(sentrel::bracketedLayer(c.message, layer), c.bracketed) << c.name;
        if (c.bracketed) {
            EXPECT_EQ(layer, c.afterOpen) << c.name;
        }
    }
}

TEST(CADCheckSteps, DrawingKindOfAFileName) {
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"D0PL001Z.P21", "PL"},
        {"d0pl001z.sfc", "pl"},
        {"D0PL01.P21", ""},       // first "." at 6
        {"D0PL001Z9.P21", ""},    // base of nine bytes
        {"D0PL001Z.P2100", ""},   // extension of five bytes
        {"D0PL001Z", ""},         // no "."
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(sentrel::drawKindOfFileName(c.name), c.expected) << c.name;
}

// A result file: a paper finding, a layer finding on page 0, a frame finding on page 1, a
// depend-layer group, two line-width count groups (one conforming), an SXF colour finding on the
// last page and an orientation finding.
const char kResult[] =
    "000\tINFORMATION\n10\tZamber_RESULT\n11\t2.00\n99\t\n999\tINFORMATION\n"
    "000\tRESULT_PAPER\n10\t0\n21\tPAPER\n99\t\n999\tRESULT_PAPER\n"
    "000\tRESULT_MUKI\n10\t0\n21\tMUKI\n99\t\n999\tRESULT_MUKI\n"
    "000\tRESULT_LAYER\n10\t0\n21\tLAYER[A]\n99\t\n999\tRESULT_LAYER\n"
    "000\tRESULT_FRAME\n10\t1\n21\tFRAME\n99\t\n999\tRESULT_FRAME\n"
    "000\tRESULT_DEPENDLAYER\n10\t0\n11\tL1\n21\tTYPE\n99\t\n999\tRESULT_DEPENDLAYER\n"
    "000\tRESULT_LINEWIDTHCOUNT\n10\t0\n11\tCOUNT\n21\tW1\n99\t\n10\t0\n11\tOK 適合です。\n21\tW2\n99\t\n"
    "999\tRESULT_LINEWIDTHCOUNT\n"
    "000\tRESULT_SXFCOLOR\n10\t299\n21\tRED\n99\t\n999\tRESULT_SXFCOLOR\n";

bool loadResult(CZamberResult& result, const std::string& text) {
    const std::string path = rz::test::makeTempDir("rlt") + "/A.P21.rlt";
    rz::test::writeFile(path, text);
    CStdioFile file;
    if (!file.Open(path.c_str(), CFile::modeRead)) return false;
    return result.Load(&file);
}

TEST(CADCheckSteps, TheWalkReportsEveryFindingOfAKind) {
    CZamberResult result;
    ASSERT_TRUE(loadResult(result, kResult));
    std::vector<std::pair<std::string, int>> reports;
    std::vector<uint32_t> pagesAsked;
    sentrel::ResultWalk walk;
    walk.tableOf = [&](uint32_t page, int kind) {
        pagesAsked.push_back(page);
        return sentrel::pageTableOf(result, page, kind);
    };
    walk.report = [&](const std::string& text, int kind) { reports.emplace_back(text, kind); };

    const struct {
        int kind;
        std::vector<std::pair<std::string, int>> expected;
    } cases[] = {
        {0, {{"PAPER", 0}}},
        {22, {{"MUKI", 22}}},
        {2, {{"LAYER[A]", 2}}},
        {1, {{"FRAME", 1}}},
        {3, {{"[L1] TYPE", 3}}},
        {6, {{"[COUNT] W1", 6}}},
        {21, {{"[SXF規定外] RED", 21}}},
        {9, {}},
    };
    for (const auto& c : cases) {
        reports.clear();
        EXPECT_TRUE(sentrel::walkCADCheckResult(result, c.kind, walk)) << c.kind;
        std::vector<std::pair<std::string, int>> expected;
        for (const auto& e : c.expected) expected.emplace_back(e.first, e.second);
        EXPECT_EQ(reports, expected) << c.kind;
    }
    pagesAsked.clear();
    EXPECT_TRUE(sentrel::walkCADCheckResult(result, 26, walk));
    EXPECT_EQ(pagesAsked.size(), 300u) << "pages 0 to 299";
    EXPECT_EQ(sentrel::pageTableOf(result, 0, 0), nullptr);
    EXPECT_EQ(sentrel::pageTableOf(result, 0, 22), nullptr);
    EXPECT_EQ(sentrel::pageTableOf(result, 0, 27), nullptr);
    EXPECT_FALSE(sentrel::walkCADCheckResult(result, 27, walk)) << "no table for an unknown kind";
}

struct DataCheckRun {
    std::vector<std::string> reports;
    int malformed = 0;
    bool answer = false;
    bool threw = false;
};

DataCheckRun readData(const std::string& text, const std::string& skipped = "") {
    DataCheckRun run;
    const std::string path = rz::test::makeTempDir("data") + "/result.txt";
    rz::test::writeFile(path, text);
    FILE* file = std::fopen(path.c_str(), "r");
    sentrel::DataCheckResultReading reading;
    reading.skipLayer = [&](const std::string& layer) { return layer == skipped; };
    reading.report = [&](const std::string& message) { run.reports.push_back(message); };
    reading.malformed = [&] { ++run.malformed; };
    try {
        run.answer = sentrel::readDataCheckResult(file, reading);
    } catch (const sentrel::DataCheckResultError&) {
        run.threw = true;
    }
    std::fclose(file);
    return run;
}

TEST(CADCheckSteps, DataCheckResultFile) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> reports;
        int malformed;
        bool threw;
    } cases[] = {
        {"title and finding in quotes", "POPUP \"T\",4,-1\r\nRESULTITEM \"M\",1,0\r\n", {"[T] M"}, 0, false},
        {"a title with 0 ends the group", "POPUP T,4,-1\nPOPUP U,4,0\nRESULTITEM M,1,0\n", {"M"}, 0, false},
        {"lower-case keyword, blanks and tabs", "  resultitem\t M,1,0 \t\n", {"M"}, 0, false},
        {"layer finding of a skipped layer", "RESULTITEM L[SKIP],5,0\nRESULTITEM L[SKIP],1,0\n", {"L[SKIP]"}, 0, false},
        {"two fields", "RESULTITEM M,1\nPOPUP T,4\nRESULTITEM N,1,0\n", {"N"}, 2, false},
        {"other lines", "MENU x\n\nRESULTITEM M,1,0\n", {"M"}, 0, false},
        {"an empty message stops the reading", "RESULTITEM A,1,0\nRESULTITEM \",1,0\nRESULTITEM B,1,0\n", {"A"}, 0, true},
        {"double-byte message", "RESULTITEM 表,1,0\n", {"表"}, 0, false},
    };
    for (const auto& c : cases) {
        const DataCheckRun run = readData(c.text, "SKIP");
        std::vector<std::string> expected;
        for (const auto& r : c.reports) expected.push_back(r);
        EXPECT_EQ(run.reports, expected) << c.name;
        EXPECT_EQ(run.malformed, c.malformed) << c.name;
        EXPECT_EQ(run.threw, c.threw) << c.name;
        EXPECT_EQ(run.answer, !c.threw) << c.name;
    }
}

}  // namespace

namespace {

TEST(CADCheckSteps, CheckableFormatsByConverterAndEdition) {
    const std::string folder = rz::test::makeTempDir("Brastel") + "/";
    rz::test::writeFile(folder + "Hexley.so", "");
    rz::test::writeFile(folder + "Wembrin.so", "");
    const struct {
        const char* extension;
        bool general, client;
    } cases[] = {
        {"sfc", true, true},  {"P21", true, true},   {"SFZ", true, true},  {"p2z", true, true},
        {"DXF", false, false}, {"dwg", false, false}, {"JWC", false, false}, {"jww", true, false},
        {"BFO", true, false}, {"bfox", true, false}, {"txt", false, false}, {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sentrel::isCheckableCADFile(c.extension, false, folder), c.general) << c.extension;
        EXPECT_EQ(sentrel::isCheckableCADFile(c.extension, true, folder), c.client) << c.extension;
    }
    EXPECT_FALSE(sentrel::isCheckableCADFile("SFC", false, rz::test::makeTempDir("empty") + "/"));
}

TEST(CADCheckSteps, CheckerSettings) {
    const std::string file = rz::test::makeTempDir("Brastel") + "/CheckData.ini";
    const struct {
        const char* name;
        const char* ini;  // null: no file
        bool version3, typeHG;
    } cases[] = {
        {"no file", nullptr, false, false},
        {"2.99", "[Root]\r\nVersion=2.99\r\n", false, false},
        {"3.5 and hg", "[root]\r\nversion=3.5\r\ntype=hg\r\n", true, true},
        {"4.00", "[Root]\r\nVersion=4.00\r\nType=HGX\r\n", true, false},
    };
    for (const auto& c : cases) {
        if (c.ini) {
            rz::test::writeFile(file, c.ini);
        } else {
            std::remove(file.c_str());
        }
        const garnox::CheckerSettings settings = garnox::readCheckerSettings(file);
        EXPECT_EQ(settings.version3, c.version3) << c.name;
        EXPECT_EQ(settings.typeHG, c.typeHG) << c.name;
    }
}

}  // namespace

namespace {

TEST(CADCheckSteps, AResultFileGoesThroughEveryKind) {
    const std::string folder = rz::test::makeTempDir("results") + "/";
    rz::test::writeFile(folder + "A.P21.rlt", kResult);
    std::vector<int> kinds;
    EXPECT_TRUE(sentrel::readCheckResultFile(folder + "A.P21.rlt", [&](const CZamberResult&, int kind) {
        kinds.push_back(kind);
        return true;
    }));
    EXPECT_EQ(kinds.size(), 27u);
    EXPECT_EQ(kinds.back(), 26);
    kinds.clear();
    EXPECT_FALSE(sentrel::readCheckResultFile(folder + "A.P21.rlt", [&](const CZamberResult&, int kind) {
        kinds.push_back(kind);
        return kind != 14;
    })) << "one kind fails";
    EXPECT_EQ(kinds.size(), 27u) << "the later kinds still run";

    int calls = 0;
    const auto count = [&](const CZamberResult&, int) { return ++calls > 0; };
    EXPECT_FALSE(sentrel::readCheckResultFile(folder + "missing.rlt", count));
    rz::test::writeFile(folder + "bad.rlt", "000\tSOMETHING\n");
    EXPECT_FALSE(sentrel::readCheckResultFile(folder + "bad.rlt", count)) << "a header that does not load";
    EXPECT_EQ(calls, 0);
}

TEST(CADCheckSteps, ItemsNotExamined) {
    const std::string folder = rz::test::makeTempDir("nex") + "/";
    const struct {
        const char* name;
        bool exists;
        std::string content;
        bool answer;
        std::string joined;
    } cases[] = {
        {"no file", false, "", true, ""},
        {"lines", true, "線種\r\n線幅\n\n重なり\n", true, "線種、線幅、重なり"},
        {"a control character", true, "線種\x01\n", false, ""},
        {"a line too long", true, std::string(201, 'x') + "\n", false, ""},
    };
    for (const auto& c : cases) {
        const std::string path = folder + "A.SFC.nex";
        std::remove(path.c_str());
        if (c.exists) rz::test::writeFile(path, c.content);
        std::string joined = "stale";
        EXPECT_EQ(sentrel::notExaminedItems(path, joined), c.answer) << c.name;
        EXPECT_EQ(joined, c.joined) << c.name;
    }
}

}  // namespace

namespace {

// A work area whose medium 1 holds a drawing and a raster beside it.
class MediumOne : public WorkAreaManager {
public:
    MediumOne() : WorkAreaManager(MANAGER_TYPE{8299, 7}) {
        drawing.path = "DRAWING/D0PL001Z.SFC";
        drawing.aliasPath = "/media/DRAWING/d0pl001z.sfc";
        other.path = "OTHER/X.SFC";
        other.aliasPath = "/media/OTHER/X.SFC";
    }
    unsigned int getFileListByMediaNo(WorkAreaObjectList* list, unsigned int mediaNo) override {
        if (mediaNo == 1) {
            list->push_back(&other);
            list->push_back(&drawing);
        }
        return static_cast<unsigned int>(list->size());
    }
    bool isExistObject(unsigned int mediaNo, const std::string& name) override {
        return mediaNo == 1 && name == "DRAWING/MAP1.TIF";
    }
    WorkAreaObject drawing, other;
};

TEST(CADCheckSteps, RasterBesideTheDrawing) {
    MediumOne workArea;
    const struct {
        const char* name;
        std::string finding, drawing;
        bool beside;
    } cases[] = {
        {"beside", "ラスターファイル[C:\\\\x/MAP1.TIF]が存在しません。", "/media/DRAWING/d0pl001z.sfc", true},
        {"brackets inside the name", "[[a]/MAP1.TIF]", "/media/DRAWING/d0pl001z.sfc", true},
        {"another file", "[MAP2.TIF]", "/media/DRAWING/d0pl001z.sfc", false},
        {"another drawing", "[MAP1.TIF]", "/media/OTHER/X.SFC", false},
        {"the path differs in case", "[MAP1.TIF]", "/media/drawing/d0pl001z.sfc", false},
        {"no brackets", "MAP1.TIF", "/media/DRAWING/d0pl001z.sfc", false},
    };
    for (const auto& c : cases) EXPECT_EQ(sentrel::rasterBesideDrawing(workArea, c.finding, c.drawing), c.beside) << c.name;
}

}  // namespace
