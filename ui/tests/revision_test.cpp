// A revised drawing's discarded copy, the steps without a window: the next revision mark, the
// comment on the script line, and the markup program's run (the stand-in Rudkin in an application
// folder of the test's own, its bound two seconds).
#include "TarrowFixture.h"
#include "support/MarkupStub.h"

#include <tarrow/RegisterRevision.h>
#include <tarrow/ResourceHandleGuard.h>

#include "COpenFileDialog.h"

#include <testkit/uidriver.h>
#include <win32/commdlg.h>
#include <win32/dialog.h>
#include <win32/modal.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Marks are given out from Z down to A, then from 9 down to 1, and the first one that neither the
// drawing nor a copy holds is next. With own Z and copies Y and X that is W; with all 35 held the
// answer is an empty text.
TEST(RevisionMarks, TheNextMarkSkipsTheDrawingsAndItsCopies) {
    const std::string letters = "ZYXWVUTSRQPONMLKJIHGFEDCBA";
    std::vector<std::string> allLetters;
    for (char c : letters) allLetters.push_back(std::string(1, c));
    // The 26 letters and the digits 9 to 1 make the 35 marks. 0 is left out because it does not
    // count as one.
    std::vector<std::string> all = allLetters;
    for (char c : std::string("987654321")) all.push_back(std::string(1, c));
    const struct {
        const char* name;
        std::string own;
        std::vector<std::string> copies;
        std::string next;
    } cases[] = {
        {"own Z, copies Y and X", "Z", {"Y", "X"}, "W"},
        {"no marks", "", {}, "Z"},
        {"the 26 letters used", "", allLetters, "9"},
        {"own 0 is no mark", "0", {}, "Z"},
        {"a longer text counts by its first character", "Y1", {"Zebra"}, "X"},
        {"all 35 used", "", all, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(tarrow::nextRevisionMark(c.own, c.copies), c.next) << c.name;
}

// The comment ends up inside one script line where $name$ stands for a variable. Line breaks and
// other control characters are therefore dropped and each dollar becomes its full-width form. The
// literal with \x01 is split in two because the c after it would otherwise be read as a further
// hex digit.
TEST(RevisionMarks, TheCommentLosesLineBreaksAndOpensNoVariable) {
    const struct {
        const char* name;
        std::string comment;
        std::string line;
    } cases[] = {
        {"CR, LF and dollars", "a\r\nb $x$", "ab ＄x＄"},
        {"a tab and other control characters", "a\tb\x01" "c\x7F", "abc"},
        {"the default text", "第○○回設計変更により抹消", "第○○回設計変更により抹消"},
        {"a second byte 0x5C stays", "表示", "表示"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(tarrow::markupComment(c.comment), c.line) << c.name;
    EXPECT_TRUE(tarrow::holdsControlCharacter("a\nb"));
    // The backslash 0x5C, also the second byte of 表 in Shift_JIS, is a printable character and
    // must not count as a control character.
    EXPECT_FALSE(tarrow::holdsControlCharacter("表\\"));
}

class RevisionFileDialog : public tarrow_test::TarrowFixture {
protected:
    void TearDown() override {
        // Cleared before the base fixture is torn down, so that no hook of this test is left for
        // the next one.
        rz::setModalHook(nullptr);
        TarrowFixture::TearDown();
    }
};

TEST_F(RevisionFileDialog, TheCommentFieldShowsTheDefaultAndKeepsWhatWasTyped) {
    const std::string folder = rz::test::makeTempDir("revisionfile");
    rz::test::writeFile(rz::join(folder, "D0PL001A.P21"), "new");
    const struct {
        const char* name;
        const char* typed;  // null: the field left alone
        bool ok;
        std::string comment;
    } cases[] = {
        {"untouched, OK", nullptr, true, "第○○回設計変更により抹消"},
        {"typed, OK", "第1回設計変更により抹消", true, "第1回設計変更により抹消"},
        {"typed, Cancel", "第2回", false, "第2回"},
        {"emptied", "", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COpenFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "図面(*.P21)|*.P21||");
        // The structure keeps only the pointer, so folder has to outlive the dialog; it is
        // declared outside the loop.
        dialog.m_ofn.lpstrInitialDir = folder.c_str();
        std::string shown;
        // The steps are handed over before DoModal, which does not return until the dialog closes.
        // They capture shown and c by reference, and both outlive the call.
        rz::test::ui::driveModal({[&](HWND d) {
            // The comment field belongs to the child dialog, while the file name and the buttons
            // are addressed through d itself.
            HWND child = GetDlgItem(d, RZ_OFN_CHILD);
            // A failed ASSERT here leaves only the lambda, not the test body.
            ASSERT_NE(child, nullptr);
            char text[128] = {};
            GetDlgItemText(child, COpenFileDialog::IDC_COMMENT, text, sizeof text);
            shown = text;
            // Null and empty text are different cases: null leaves the default standing, "" erases
            // it.
            if (c.typed != nullptr) SetDlgItemText(child, COpenFileDialog::IDC_COMMENT, c.typed);
            SetDlgItemText(d, RZ_OFN_NAME, "D0PL001A.P21");
            // Sent last, because it ends the dialog and its fields can no longer be reached
            // afterwards.
            SendMessage(d, WM_COMMAND, MAKEWPARAM(c.ok ? IDOK : IDCANCEL, BN_CLICKED), 0);
        }});
        INT_PTR answer = IDCANCEL;
        {
            // The guard lives in a block of its own, so it covers DoModal alone and is gone before
            // the checks; answer is declared outside to survive it.
            tarrow::ResourceHandleGuard resources;
            answer = dialog.DoModal();
        }
        EXPECT_EQ(answer, c.ok ? IDOK : IDCANCEL);
        EXPECT_EQ(shown, "第○○回設計変更により抹消");
        // The comment is read from the member after the dialog has closed. Cancel keeps the typed
        // text as well, so "第2回" is expected although the answer is IDCANCEL.
        EXPECT_EQ(std::string(dialog.m_comment), c.comment);
        if (c.ok) {
            EXPECT_EQ(std::string(dialog.GetPathName()), rz::join(folder, "D0PL001A.P21"));
        }
    }
}

class MarkupRun : public tarrow_test::TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        stub = std::make_unique<tarrow_test::MarkupStub>();
        drawing = rz::join(rz::test::makeTempDir("markupdrawing"), "C0PL001Z.P21");
        // The known content lets a test show afterwards that the run left the drawing as it was.
        rz::test::writeFile(drawing, "old drawing");
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the stub goes while the base fixture still
        // stands.
        stub.reset();
        TarrowFixture::TearDown();
    }
    void settings(const std::string& root) { stub->settings(root); }
    bool written() const { return stub->written(); }

    std::unique_ptr<tarrow_test::MarkupStub> stub;
    std::string drawing;
};

TEST_F(MarkupRun, TheProgramGetsItsArgumentsAndTheSevenLinesAndTheScriptGoes) {
    ASSERT_TRUE(tarrow::runDisposeMarkup(drawing, "a\r\nb $x$"));
    const std::vector<std::string> got = stub->lines();
    // Three arguments and seven script lines. This has to hold before the fixed indexes below are
    // used.
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got[0], "arg=" + rz::join(stub->brastel, "Rudkin"));
    EXPECT_EQ(got[1], "arg=/si/bfo");
    // Drops the four characters of "arg=" to leave the script's path.
    const std::string script = got[2].substr(4);
    EXPECT_EQ(rz::fileName(script).substr(0, 3), "ztq");
    EXPECT_EQ(script.substr(script.size() - 4), ".bst");
    // str1 carries the drawing's path and str2 the cleaned comment; the later lines refer to both
    // by $name$. The comment "a\r\nb $x$" arrives as "ab ＄x＄", so its dollars cannot be taken for
    // such a reference.
    const std::vector<std::string> expected = {
        "line=define    str1 = " + drawing, "line=define    str2 = ab ＄x＄", "line=fread     $str1$",
        "line=DrDispose $str2$", "line=fwrite    $str1$", "line=fclose", "line=fend"};
    EXPECT_EQ(std::vector<std::string>(got.begin() + 3, got.end()), expected) << "each line ends in CR LF";
    EXPECT_EQ(GetFileAttributesA(script.c_str()), INVALID_FILE_ATTRIBUTES) << "the script is gone";
    EXPECT_EQ(rz::test::readFile(drawing), "old drawing") << "the stand-in stamps nothing";
}

TEST_F(MarkupRun, RefusalsAndFailuresAreLoggedAndStartNothingUnsafe) {
    const struct {
        const char* name;
        std::string root;
        std::string path;
        std::string logged;
    } cases[] = {
        {"a program name with a folder part", "ExeName=../x\r\n", "", "抹消処理のプログラム名[../x]が不正なため起動しません。"},
        {"a path with a line break", "ExeName=Rudkin\r\n", "/tmp/a\nb.P21", "制御文字"},
        {"a program that is not there", "ExeName=Absent\r\n", "", "Drovakを起動できませんでした。["},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings(c.root);
        // Removes what an earlier run may have written, so that written() speaks for this case
        // alone.
        DeleteFileA(stub->output.c_str());
        // An empty path in the table stands for the fixture's drawing; only the line break case
        // brings its own.
        EXPECT_FALSE(tarrow::runDisposeMarkup(c.path.empty() ? drawing : c.path, "x"));
        EXPECT_FALSE(written());
        EXPECT_TRUE(logged(c.logged));
    }
}

TEST_F(MarkupRun, AProgramThatOutlastsTheBoundIsEnded) {
    ::setenv("ROROZ_MARKUP_STUB_WAIT", "30", 1);
    // A steady clock, so that a change of the system time cannot distort the measured wait.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(tarrow::runDisposeMarkup(drawing, "x"));
    const auto waited = std::chrono::steady_clock::now() - started;
    // The limit lies between the two-second bound and the stub's wait of 30, which leaves a slow
    // machine room and still tells the two apart.
    EXPECT_LT(waited, std::chrono::seconds(20)) << "ended at the bound, not waited for";
    // Without this a program that failed to start would also give false, and the bound would not
    // have been tested.
    EXPECT_TRUE(written()) << "it had started";
    EXPECT_TRUE(logged("Drovakが2秒で終了しなかったため終了させました。"));
}

}  // namespace
