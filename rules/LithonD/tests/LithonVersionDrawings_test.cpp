// The boring drawings of December 2008 and October 2016 (one table over both checkers): an SXF
// drawing holds a boring layer wherever it stands among its layers, a drawing that cannot be read
// or is no SXF drawing is named so, other kinds of drawing and drawings not on the medium are not
// examined; the layers are read through Draftlink of the application folder, through the engine
// tests' stand-in of it, or through no library at all.
#include "VersionWalk.h"

#include <lithonc/BoringDraFileChecker0300.h>
#include <lithond/BoringDraFileChecker0400.h>

#include <sxf/SxfFixtures.h>

#include <garnox/Evaluation.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace version_test;

const char* const kDrawingCategory = "電子簡略柱状図ファイルチェック";

template <class Checker>
struct DrawingEdition;
template <>
struct DrawingEdition<c::BoringDraFileChecker0300> {
    static constexpr const char* key = "H20_08";
};
template <>
struct DrawingEdition<d::BoringDraFileChecker0400> {
    static constexpr const char* key = "H28_10";
};

// A drawing of the columnar section with the layers given, each holding one line.
std::string p21(const std::vector<std::string>& layers) {
    fixture::P21 drawing;
    for (const std::string& layer : layers) drawing.layer(layer, {drawing.line()});
    return drawing.str();
}
std::string sfc(const std::vector<std::string>& layers) {
    fixture::Sfc drawing;
    for (const std::string& layer : layers) drawing.layer(layer).line();
    return drawing.str();
}

template <class Checker>
class BoringDrawings : public VersionWalk {
protected:
    void SetUp() override {
        VersionWalk::SetUp();
        rule = editionRule(DrawingEdition<Checker>::key);
        ASSERT_NE(rule, nullptr);
    }
    // An application folder whose EXTENSION holds the library (none: no library), for the checks
    // of the rest of the test.
    void application(const char* library) {
        app = rz::test::makeTempDir("lithonapp");
        ASSERT_TRUE(rz::createFolderTree(rz::join(app, "EXTENSION")));
        // linked where it was built, so that it finds the libraries beside it
        if (library != nullptr) std::filesystem::create_symlink(library, rz::join(app, "EXTENSION/Draftlink.so"));
    }
    // The check of the drawing named `name` of the medium (not written when `content` is
    // missing); its reports, and whether the library was loaded.
    std::vector<Report> check(const std::string& name, const std::string* content, bool* loaded = nullptr) {
        const std::string path = rz::join(medium, "BORING/DRA/" + name);
        if (content != nullptr) writeMediumFile("BORING/DRA/" + name, *content);
        IRoroz* drawing = boringObject("<電子簡略柱状図><電子簡略柱状図ファイル名>" + name +
                                           "</電子簡略柱状図ファイル名></電子簡略柱状図>",
                                       path, 5009);
        EXPECT_NE(drawing, nullptr);
        Checker checker(rule, new CheckErrReporterImpl());
        const char* before = std::getenv("ROROZ_APP_DIR");
        const std::string previous = before != nullptr ? before : "";
        setenv("ROROZ_APP_DIR", app.c_str(), 1);
        const bool answered = checker.check(drawing);
        setenv("ROROZ_APP_DIR", previous.c_str(), 1);
        if (loaded != nullptr) *loaded = answered;
        return takeReports();
    }
    std::vector<Report> check(const std::string& name, const std::string& content, bool* loaded = nullptr) {
        return check(name, &content, loaded);
    }
    static Report caution(const std::string& number, const std::string& detail = std::string()) {
        return Report{Evaluation::Warning, message(kDrawingCategory, number, detail.empty() ? std::vector<std::string>{}
                                                                               : std::vector<std::string>{detail})};
    }

    RuleImpl* rule = nullptr;
    std::string app;
};

typedef ::testing::Types<c::BoringDraFileChecker0300, d::BoringDraFileChecker0400> DrawingCheckers;
TYPED_TEST_SUITE(BoringDrawings, DrawingCheckers);

TYPED_TEST(BoringDrawings, ADrawingHoldsABoringLayerAnywhere) {
    this->application(LITHON_DRAFTLINK);
    const std::vector<Report> none;
    const std::vector<Report> noBoringLayer = {this->caution("4")};
    EXPECT_EQ(this->check("BRG0001.P21", p21({"S-TTL", "S-BGD-BRG"})), none);
    EXPECT_EQ(this->check("BRG0002.P21", p21({"D-BGD-BRG", "S-TTL"})), none);
    EXPECT_EQ(this->check("BRG0003.p21", p21({"S-TTL", "c-bgd-brg"})), none);
    EXPECT_EQ(this->check("BRG0004.SFC", sfc({"S-TTL", "M-BGD-BRG"})), none);
    EXPECT_EQ(this->check("BRG0005.P21", p21({"S-TTL"})), noBoringLayer);
    EXPECT_EQ(this->check("BRG0006.SFC", sfc({"S-TTL", "S-BGD-BRG1"})), noBoringLayer);
    // a drawing without layers holds no boring layer either
    EXPECT_EQ(this->check("BRG0007.P21", p21({})), noBoringLayer);
}

TYPED_TEST(BoringDrawings, DrawingsThatCannotBeReadOrAreNoSxfDrawings) {
    this->application(LITHON_DRAFTLINK);
    const std::string drawing = p21({"S-TTL", "S-BGD-BRG"});
    const size_t data = drawing.find("DATA;");
    ASSERT_NE(data, std::string::npos);
    EXPECT_EQ(this->check("BRG0001.P21", drawing.substr(0, data + 40)), std::vector<Report>{this->caution("2")});
    EXPECT_EQ(this->check("BRG0002.SFC", "not a drawing\r\n"),
              std::vector<Report>{this->caution("3", "ファイルタイプエラー")});
    // other kinds and drawings not on the medium are not examined
    EXPECT_EQ(this->check("BRG0003.DWG", "not a drawing\r\n"), std::vector<Report>{});
    EXPECT_EQ(this->check("BRG0004.P21", nullptr), std::vector<Report>{});
}

TYPED_TEST(BoringDrawings, TheLayerReadersAnswers) {
    this->application(LITHON_STUB_DRAFTLINK);
    EXPECT_EQ(this->check("BRG0001.P21", "0\nS-TTL\nS-BGD-BRG\n"), std::vector<Report>{});
    EXPECT_EQ(this->check("BRG0002.P21", "0\nS-TTL\n"), std::vector<Report>{this->caution("4")});
    EXPECT_EQ(this->check("BRG0003.P21", "1\nS-BGD-BRG\n"), std::vector<Report>{this->caution("3", "SAFファイルエラー")});
    EXPECT_EQ(this->check("BRG0004.P21", "2\n"), std::vector<Report>{this->caution("3", "ファイルタイプエラー")});
    EXPECT_EQ(this->check("BRG0005.P21", "5\n"), std::vector<Report>{this->caution("2")});
    EXPECT_EQ(this->check("BRG0006.P21", "6\n"), std::vector<Report>{this->caution("3", "不明なエラー")});
    EXPECT_EQ(this->check("BRG0007.P21", "7\n"), std::vector<Report>{this->caution("3", "不明なエラー")});
}

TYPED_TEST(BoringDrawings, ALibraryWithoutTheLayerEntryChecksNothing) {
    this->application(LITHON_STUB_DRAFTLINK_BARE);
    bool loaded = false;
    EXPECT_EQ(this->check("BRG0001.P21", "0\nS-BGD-BRG\n", &loaded), std::vector<Report>{this->caution("1")});
    EXPECT_TRUE(loaded);
}

// Without Draftlink every SXF drawing is one not checked; the library is logged once per reading.
TYPED_TEST(BoringDrawings, WithoutDraftlinkEachDrawingIsNotChecked) {
    this->application(nullptr);
    bool loaded = true;
    EXPECT_EQ(this->check("BRG0001.P21", p21({"S-BGD-BRG"}), &loaded), std::vector<Report>{this->caution("1")});
    EXPECT_FALSE(loaded);
    EXPECT_EQ(this->check("BRG0002.SFC", sfc({"S-BGD-BRG"})), std::vector<Report>{this->caution("1")});
    EXPECT_EQ(this->check("BRG0003.DWG", "dwg"), std::vector<Report>{});
    EXPECT_EQ(this->logLinesWith("Draftlink").size(), 1u);
}

}  // namespace
