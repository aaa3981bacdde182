// Draftlink loaded by its path and called by export ordinal, as its users call it.
#include "DraftlinkFixtures.h"

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/module.h>
#include <win32/profile.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using fixture::P21;
using fixture::Sfc;
using Strings = std::vector<std::string>;

typedef int (*ChkSxf)(std::string, std::string*, std::string*, int32_t*, Strings*, std::vector<bool>*,
                      std::vector<int>*);
typedef int (*GetLayer)(std::string, int32_t*, Strings*);
typedef int (*ChkSxfEx)(std::string, std::string*, std::string*, int32_t*, Strings*, std::vector<bool>*,
                        std::vector<int>*, Strings*, Strings*, Strings*, Strings*);
typedef bool (*SxfFunc)(const char*, const char*);
typedef bool (*GetUnzipSxf)(std::string*, std::string*);
typedef bool (*ClearUnzipSxf)(const char*);

using Draftlink = fixture::LoadedDraftlink;

// Three rasters found in the order A, B, C, user-attribute coordinates, an attribute-file figure.
Sfc rasterDrawing() {
    Sfc d;
    d.layer("S-TTL").layer("D-BMK-1");
    d.line().figure("$$RASTER$$a.tif").line().figure("$$RASTER$$b.tif").line().figure("$$RASTER$$c.tif");
    d.line().figure("$$ATRU$$1$$緯度$$35.5$$経度$$139.75");
    d.line().figure("$$ATRF$$10");
    d.text("①ｱ").attribute({"P", "C", "T", "A", "X$$Y", "S", "K", "R", "O"}, {2024, 5, 1});
    d.sheet("平面図", 9, 1, 500, 300);
    return d;
}

TEST_F(Draftlink, ExportsByOrdinalAndName) {
    const char* const names[] = {"CHKSXF",      "GETLAYER",      "GETBASELAYER", "CHKLAYER",    "CHKSXF_EX",
                                 "SXFFUNC",     "GETUNZIPSXF",   "CLEARUNZIPSXF", "CHKLAYER_EX", "CHKSXF_LAYER"};
    for (int n = 1; n <= 10; ++n) {
        FARPROC byOrdinal = GetProcAddress(module_, MAKEINTRESOURCE(n));
        FARPROC byName = GetProcAddress(module_, names[n - 1]);
        EXPECT_NE(byOrdinal, nullptr) << n;
        EXPECT_EQ(byOrdinal, byName) << n;
    }
    EXPECT_EQ(GetProcAddress(module_, "CSxfReader"), nullptr);
}

TEST_F(Draftlink, ChkSxfReportsVersionAttributeFileAndRastersLastFirst) {
    rz::test::writeFile(folder_ + "/B.TIF", "b");
    std::string plan = write("plan.sfc", rasterDrawing().str());
    std::string version = "old:", saf = "old:";
    int32_t count = -1;
    Strings names = {"x"};
    std::vector<bool> exists = {true};
    std::vector<int> kinds = {7};
    ChkSxf chksxf = ordinal<ChkSxf>(1);
    ASSERT_EQ(chksxf(plan, &version, &saf, &count, &names, &exists, &kinds), 0);
    EXPECT_EQ(version, "old:3.1");
    EXPECT_EQ(saf, "old:" + folder_ + "/plan.SAF");
    EXPECT_EQ(count, 3);
    const std::string upper = rz::mbUpper(folder_);
    EXPECT_EQ(names, (Strings{upper + "/C.TIF", upper + "/B.TIF", upper + "/A.TIF"}));
    EXPECT_EQ(exists, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 0}));

    // A capital extension is accepted; other first lines and names are not SXF drawings.
    const std::string text = rasterDrawing().str();
    struct Case {
        const char* name;
        std::string path;
        int result;
    };
    const Case cases[] = {
        {"capital extension", write("PLAN2.P21", P21().str()), 0},
        {"first line without the semicolon", write("a.sfc", "ISO-10303-21\r\n" + text.substr(15)), 2},
        {"first line after a blank", write("b.sfc", " " + text), 2},
        {"other extension", write("c.dwg", text), 2},
        {"missing file", folder_ + "/missing.p21", 2},
        {"truncated drawing", write("d.sfc", text.substr(0, text.size() / 2)), 5},
    };
    for (const Case& c : cases) {
        std::string v, s;
        int32_t n = 0;
        Strings rn;
        std::vector<bool> re;
        std::vector<int> rk;
        EXPECT_EQ(chksxf(c.path, &v, &s, &n, &rn, &re, &rk), c.result) << c.name;
        if (c.result == 2) {
            EXPECT_TRUE(v.empty() && s.empty() && n == 0) << c.name;
        }
    }
}

TEST_F(Draftlink, ChkSxfExFillsSummaryAttributesAndTexts) {
    std::string plan = write("plan.sfc", rasterDrawing().str());
    std::string version, saf;
    int32_t count = 0;
    Strings names, summary, attributes, texts = {"kept"}, characters = {"kept"};
    std::vector<bool> exists;
    std::vector<int> kinds;
    ASSERT_EQ(ordinal<ChkSxfEx>(5)(plan, &version, &saf, &count, &names, &exists, &kinds, &summary, &attributes,
                                    &texts, &characters),
              0);
    EXPECT_EQ(summary, (Strings{"設計", "Org", "SCADEC_API_Ver3.30$$3.1", "CADX", "平面図", "FREE", "9", "1", "500",
                                "300", "0355000", "0355000", "1397500", "1397500", "1397500", "1397500", "0355000",
                                "0355000"}));
    EXPECT_EQ(attributes, (Strings{"P", "C", "T", "A", "X", "Y", "S", "K", "2024", "5", "1", "R", "O"}));
    EXPECT_EQ(texts, (Strings{"kept", "①ｱ"}));
    EXPECT_EQ(characters, (Strings{"kept", "①,ｱ"}));
}

TEST_F(Draftlink, SheetOfTheSummaryInBothForms) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;
        Strings sheet;  // summary entries 4 to 9
    };
    auto sfc = [](int kind, int orientation, int width, int height) {
        Sfc d;
        d.layer("L").sheet("図面", kind, orientation, width, height);
        return d.str();
    };
    auto p21 = [](const std::string& name, double width, double height) {
        P21 d;
        d.sheet(name, "\\X2\\56F39762\\X0\\", width, height, {});
        return d.str();
    };
    const Case cases[] = {
        {"A0 portrait", "k0.sfc", sfc(0, 0, 0, 0), {"図面", "A0", "0", "0", "841", "1189"}},
        {"A1 landscape", "k1.sfc", sfc(1, 1, 0, 0), {"図面", "A1", "1", "1", "841", "594"}},
        {"A2", "k2.sfc", sfc(2, 1, 0, 0), {"図面", "A2", "2", "1", "594", "420"}},
        {"A3 portrait", "k3.sfc", sfc(3, 0, 0, 0), {"図面", "A3", "3", "0", "297", "420"}},
        {"A4 orientation 5", "k4.sfc", sfc(4, 5, 0, 0), {"図面", "A4", "4", "1", "297", "210"}},
        {"free size", "k9.sfc", sfc(9, 1, 500, 300), {"図面", "FREE", "9", "1", "500", "300"}},
        {"kind 7", "k7.sfc", sfc(7, 0, 700, 500), {"図面", "A1", "1", "0", "700", "500"}},
        {"AP202 A3 portrait", "k3.p21", p21("A3_vertical", 297, 420), {"図面", "A3", "3", "0", "297", "420"}},
        {"AP202 free size", "k9.p21", p21("free", 500.4, 299.6), {"図面", "FREE", "9", "1", "500", "300"}},
    };
    for (const Case& c : cases) {
        std::string version, saf;
        int32_t count = 0;
        Strings names, summary, attributes, texts, characters;
        std::vector<bool> exists;
        std::vector<int> kinds;
        ASSERT_EQ(ordinal<ChkSxfEx>(5)(write(c.file, c.text), &version, &saf, &count, &names, &exists, &kinds,
                                        &summary, &attributes, &texts, &characters),
                  0)
            << c.name;
        ASSERT_EQ(summary.size(), 18u) << c.name;
        EXPECT_EQ(Strings(summary.begin() + 4, summary.begin() + 10), c.sheet) << c.name;
    }
}

TEST_F(Draftlink, GetLayerAnswersTheLayerTable) {
    GetLayer getLayer = ordinal<GetLayer>(2);
    int32_t count = -1;
    Strings layers = {"old"};
    ASSERT_EQ(getLayer(write("plan.sfc", rasterDrawing().str()), &count, &layers), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(layers, (Strings{"S-TTL", "D-BMK-1"}));
    P21 p;
    p.layer("\\X2\\8868\\X0\\", {});
    ASSERT_EQ(getLayer(write("plan.p21", p.str()), &count, &layers), 0);
    EXPECT_EQ(layers, (Strings{"表"}));
    // A drawing whose attribute file is missing still answers its layers.
    EXPECT_EQ(getLayer(folder_ + "/plan.dxf", &count, &layers), 2);
    EXPECT_EQ(getLayer(write("bad.sfc", "ISO-10303-21;\r\nHEADER;\r\n"), &count, &layers), 5);
}

TEST_F(Draftlink, SxfFuncWritesTheAnswerFile) {
    std::string plan = write("plan.sfc", rasterDrawing().str());
    std::string answer = folder_ + "/answer.ini";
    SxfFunc sxffunc = ordinal<SxfFunc>(6);
    ASSERT_TRUE(sxffunc(write("req.txt", "1\r\n" + plan + "\r\n").c_str(), answer.c_str()));
    char value[512];
    GetPrivateProfileString("CHKSXF", "SXFVersion", "", value, sizeof(value), answer.c_str());
    EXPECT_STREQ(value, "3.1");
    GetPrivateProfileString("CHKSXF", "RasterNum", "", value, sizeof(value), answer.c_str());
    EXPECT_STREQ(value, "3");
    GetPrivateProfileString("Raster1", "RasterPath", "", value, sizeof(value), answer.c_str());
    EXPECT_EQ(std::string(value), rz::mbUpper(folder_) + "/C.TIF");
    GetPrivateProfileString("Raster3", "RasterExis", "", value, sizeof(value), answer.c_str());
    EXPECT_STREQ(value, "0");
    GetPrivateProfileString("Raster3", "RasterType", "", value, sizeof(value), answer.c_str());
    EXPECT_STREQ(value, "0");

    std::string none = folder_ + "/none.ini";
    EXPECT_FALSE(sxffunc(write("req2.txt", "2\n" + plan + "\n").c_str(), none.c_str()));
    EXPECT_FALSE(sxffunc((folder_ + "/missing.txt").c_str(), none.c_str()));
    EXPECT_FALSE(sxffunc(nullptr, none.c_str()));
    EXPECT_TRUE(sxffunc(write("req3.txt", "1\n" + folder_ + "/plan.dxf\n").c_str(), none.c_str()));
    EXPECT_FALSE(rz::fileExists(none));
}

TEST_F(Draftlink, GetUnzipSxfHandsTheFolderToTheCaller) {
    GetUnzipSxf getUnzip = ordinal<GetUnzipSxf>(7);
    ClearUnzipSxf clearUnzip = ordinal<ClearUnzipSxf>(8);
    std::string plain = folder_ + "/plan.sfc";
    std::string folder;
    EXPECT_TRUE(getUnzip(&plain, &folder));
    EXPECT_EQ(plain, folder_ + "/plan.sfc");
    EXPECT_TRUE(folder.empty());

    std::string zipped = folder_ + "/plan.sfz";
    fixture::writeZip(zipped, {{"plan.sfc", rasterDrawing().str()}});
    std::string path = zipped;
    ASSERT_TRUE(getUnzip(&path, &folder));
    EXPECT_EQ(path, folder + "/plan.sfc");
    std::string version, saf;
    int32_t count = 0;
    Strings names;
    std::vector<bool> exists;
    std::vector<int> kinds;
    EXPECT_EQ(ordinal<ChkSxf>(1)(path, &version, &saf, &count, &names, &exists, &kinds), 0);
    EXPECT_EQ(saf, folder + "/plan.SAF");
    EXPECT_TRUE(clearUnzip(folder.c_str()));
    EXPECT_FALSE(rz::folderExists(folder));

    // An archive without its drawing: false, and the folder named in the string is gone already.
    std::string empty = folder_ + "/empty.sfz";
    fixture::writeZip(empty, {{"empty.txt", "x"}});
    std::string gone;
    path = empty;
    EXPECT_FALSE(getUnzip(&path, &gone));
    EXPECT_FALSE(gone.empty());
    EXPECT_FALSE(rz::folderExists(gone));
    EXPECT_TRUE(clearUnzip(gone.c_str()));
    EXPECT_TRUE(clearUnzip(nullptr));
    EXPECT_TRUE(clearUnzip(folder_.c_str()));
    EXPECT_TRUE(rz::folderExists(folder_));
    EXPECT_FALSE(getUnzip(nullptr, &gone));
}

TEST_F(Draftlink, CallsMayOverlap) {
    std::vector<std::string> drawings;
    for (int i = 0; i < 4; ++i) {
        std::string archive = folder_ + "/plan" + std::to_string(i) + ".sfz";
        fixture::writeZip(archive, {{"plan" + std::to_string(i) + ".sfc", rasterDrawing().str()}});
        drawings.push_back(archive);
        drawings.push_back(write("p" + std::to_string(i) + ".sfc", rasterDrawing().str()));
    }
    ChkSxfEx chksxf = ordinal<ChkSxfEx>(5);
    std::vector<int> results(drawings.size(), -1);
    std::vector<Strings> summaries(drawings.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < drawings.size(); ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 5; ++round) {
                std::string v, s;
                int32_t n = 0;
                Strings rn, attributes, texts, characters;
                std::vector<bool> re;
                std::vector<int> rk;
                summaries[i].clear();
                results[i] = chksxf(drawings[i], &v, &s, &n, &rn, &re, &rk, &summaries[i], &attributes, &texts,
                                    &characters);
                if (results[i] != 0) return;
            }
        });
    for (std::thread& t : threads) t.join();
    for (size_t i = 0; i < drawings.size(); ++i) {
        EXPECT_EQ(results[i], 0) << drawings[i];
        EXPECT_EQ(summaries[i].size(), 18u) << drawings[i];
    }
}

}  // namespace
