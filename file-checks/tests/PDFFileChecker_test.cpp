// The PDF file check on the analyser: the findings per hand-written fixture, the exceptions of a
// parameter group, unreadable and missing files, and the size limit at its edges and beyond 32 bits.
// The checks read structure only, so they never open the PDF renderer.
#include "FileKindKit.h"

#include <PdfFixtures.h>

#include <sentrel/PDFFileChecker.h>

#include <garnox/Evaluation.h>
#include <garnox/Properties.h>

#include <win32/fileapi.h>
#include <win32/module.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sentrel_test;

namespace {

const Finding kNoOutline{Evaluation::Error, "しおりがありません。"};
const Finding kNoThumbnail{Evaluation::Error, "サムネールがありません。"};
const Finding kNotAt100{Evaluation::Error, "倍率が 100 パーセントではありません。"};
const Finding kUnreadable{Evaluation::Warning, "検査できませんでした。"};

class PDFFileCheckerTest : public FileKindFixture {
protected:
    // Runs a checker with one group on the file; answers check's result.
    bool run(const std::string& path, const std::vector<std::pair<std::string, std::string>>& items = {},
             IDataDiskLastChecker::ReturnValue* returned = nullptr) {
        PDFFileChecker checker(nullptr, new KeepingReporter(findings));
        giveGroups(checker, {group(kFileKind, items)});
        checker.setTarget(fileObject(path));
        const bool result = checker.action();
        if (returned) *returned = checker.getReturnValue();
        return result;
    }
    void sizeLimit(const char* megabytes) {
        workArea->getProperties().setProperty("PDF_SIZE_CHECK", MasterItem("1"));
        workArea->getProperties().setProperty("PDF_SIZE", MasterItem(megabytes));
    }
    const std::vector<std::pair<std::string, std::string>> kOnlySize = {
        {"例外", "しおり"}, {"例外", "サムネール"}, {"例外", "初期表示"}};
};

TEST_F(PDFFileCheckerTest, FindingsOfTheFixtures) {
    const struct {
        const char* fixture;
        std::vector<Finding> expected;
    } cases[] = {
        {"rich", {}},
        {"lf_only", {}},
        {"object_streams", {}},
        {"aes256_user", {}},  // the structure is read without the password
        {"plain", {kNoOutline, kNoThumbnail, kNotAt100}},
        {"outline_count0_fit", {kNoOutline, kNoThumbnail, kNotAt100}},
        {"not_a_pdf", {kNoOutline, kNoThumbnail, kNotAt100}},
        {"truncated", {kNoOutline, kNoThumbnail, kNotAt100}},
        {"empty", {kNoOutline, kNoThumbnail, kNotAt100}},
    };
    for (const auto& c : cases) {
        findings.clear();
        IDataDiskLastChecker::ReturnValue returned = IDataDiskLastChecker::RETURN_NONE;
        EXPECT_TRUE(run(pdftest::fixture(c.fixture), {}, &returned)) << c.fixture;
        EXPECT_EQ(findings, c.expected) << c.fixture;
        EXPECT_EQ(returned, IDataDiskLastChecker::RETURN_NOT_PROCESSED) << c.fixture;
    }
#if defined(SENTREL_RENDERER_LAZY)
    // The structure is read without the renderer: a reading's PDF checks never map it.
    EXPECT_EQ(GetModuleHandle("libpoppler-cpp.so.0"), nullptr);
#endif
}

TEST_F(PDFFileCheckerTest, TheInfoRecordOfAFile) {
    std::string path = pdftest::fixture("rich");
    PDFCHECKINFO info{false, false, false};
    ASSERT_TRUE(checkPDFFileInfo(path, info));
    EXPECT_TRUE(info.outline && info.thumbNail && info.equalZoom);
    // A closed outline (negative count) has bookmarks.
    path = pdftest::fixture("outline_closed_goto_page2");
    ASSERT_TRUE(checkPDFFileInfo(path, info));
    EXPECT_TRUE(info.outline);
    path = rz::join(rz::test::makeTempDir("pdf"), "none.pdf");
    EXPECT_FALSE(checkPDFFileInfo(path, info));
    EXPECT_FALSE(info.outline || info.thumbNail || info.equalZoom);
}

TEST_F(PDFFileCheckerTest, ExceptionsOfTheGroupAreNotChecked) {
    EXPECT_TRUE(run(pdftest::fixture("plain"), {{"例外", "しおり"}, {"例外", "初期表示"}}));
    EXPECT_EQ(findings, std::vector<Finding>{kNoThumbnail});
}

TEST_F(PDFFileCheckerTest, UnreadableMissingAndRoleless) {
    // A folder by a PDF's name exists but cannot be read: a caution, the run completes.
    const std::string folder = rz::join(rz::test::makeTempDir("pdf"), "dir.pdf");
    ASSERT_TRUE(rz::createFolderTree(folder));
    EXPECT_TRUE(run(folder));
    EXPECT_EQ(findings, std::vector<Finding>{kUnreadable});

    findings.clear();
    IDataDiskLastChecker::ReturnValue returned{};
    EXPECT_TRUE(run(rz::join(rz::test::makeTempDir("pdf"), "gone.pdf"), {}, &returned));
    EXPECT_EQ(returned, IDataDiskLastChecker::RETURN_NOT_IN_MEDIUM);
    EXPECT_TRUE(findings.empty());

    // Without a path the run fails while processing: finding 2.
    EXPECT_TRUE(run(""));
    EXPECT_EQ(findings, std::vector<Finding>{kNoOutline});

    // A group for another kind leaves the object alone.
    findings.clear();
    PDFFileChecker other(nullptr, new KeepingReporter(findings));
    giveGroups(other, {group(kFileKind + 1)});
    other.setTarget(fileObject(pdftest::fixture("plain")));
    EXPECT_TRUE(other.action());
    EXPECT_TRUE(findings.empty());
}

TEST_F(PDFFileCheckerTest, SizeLimit) {
    const std::string folder = rz::test::makeTempDir("size");
    const struct {
        const char* name;
        const char* limit;
        size_t bytes;
        bool tooLarge;
    } cases[] = {
        {"exactly 10 MB", "10", 10485760, false},
        {"one byte more", "10", 10485761, true},
        {"one byte less", "10", 10485759, false},
        {"4096 MB does not wrap to 0", "4096", 1000, false},
        {"0 MB", "0", 1, true},
    };
    for (const auto& c : cases) {
        findings.clear();
        sizeLimit(c.limit);
        const std::string path = rz::join(folder, std::string(c.name) + ".pdf");
        rz::test::writeFile(path, std::string(c.bytes, ' '));
        EXPECT_TRUE(run(path, kOnlySize)) << c.name;
        const std::vector<Finding> expected =
            c.tooLarge ? std::vector<Finding>{{Evaluation::Error, std::string(c.limit) + " MB を超えています。"}} : std::vector<Finding>{};
        EXPECT_EQ(findings, expected) << c.name;
    }
    // Switched off, nothing is measured.
    findings.clear();
    workArea->getProperties().setProperty("PDF_SIZE_CHECK", MasterItem("0"));
    EXPECT_TRUE(run(rz::join(folder, "0 MB.pdf"), kOnlySize));
    EXPECT_TRUE(findings.empty());
}

}  // namespace
