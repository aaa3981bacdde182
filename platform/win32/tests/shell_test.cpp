// ShellExecute: documents, folders and addresses reach the handler; programs, scripts, desktop
// entries and files with an execute bit never do; missing files answer SE_ERR_FNF.
#include <testkit/testkit.h>

#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/shellapi.h>
#include <win32/text.h>

#include <sys/stat.h>

#include <fstream>

namespace {

class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        rz::shell::clearRecordedOpens();
        folder = rz::test::makeTempDir("shell");
    }
    std::string write(const std::string& name, const std::string& content, bool exec = false) {
        std::string path = rz::join(folder, name);
        std::ofstream(rz::toUtf8(path)) << content;
        if (exec) chmod(rz::toUtf8(path).c_str(), 0755);
        return path;
    }
    static intptr_t run(const std::string& file, const char* verb = "open") {
        return reinterpret_cast<intptr_t>(ShellExecute(nullptr, verb, file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    }
    std::string folder;
};

TEST_F(Shell, OpensDocumentsFoldersAndAddresses) {
    std::string doc = write("報告書.pdf", "%PDF-1.4");
    EXPECT_GT(run(doc), 32);
    EXPECT_GT(run(folder, "explore"), 32);
    EXPECT_GT(run("https://example.org/a?b=c"), 32);
    std::vector<rz::shell::OpenRequest> got = rz::shell::recordedOpens();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].target, doc);
    EXPECT_FALSE(got[0].address);
    EXPECT_EQ(got[1].verb, "explore");
    EXPECT_TRUE(got[2].address);
}

TEST_F(Shell, RefusesWhatWouldRunAndAnswersMissingFiles) {
    struct Case {
        const char* name;
        std::string file;
        intptr_t answer;
    } cases[] = {
        {"execute bit", write("tool", "data", true), SE_ERR_ACCESSDENIED},
        {"script by its start", write("notes.txt", "#!/bin/sh\necho hi\n"), SE_ERR_ACCESSDENIED},
        {"desktop entry", write("a.desktop", "[Desktop Entry]\nExec=x\n"), SE_ERR_ACCESSDENIED},
        {"Windows program", write("setup.EXE", "MZ"), SE_ERR_ACCESSDENIED},
        {"other scheme", "ftp://example.org/x", SE_ERR_ACCESSDENIED},
        {"missing", rz::join(folder, "無い.pdf"), SE_ERR_FNF},
        {"empty", "", SE_ERR_FNF},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.file), c.answer) << c.name;
    EXPECT_EQ(run(write("b.pdf", "x"), "print"), SE_ERR_NOASSOC);
    EXPECT_TRUE(rz::shell::recordedOpens().empty());
}

// Paths from Windows media come in any letter case: the desktop is handed the file as the disk
// spells it, and a program is still refused when its name is spelt otherwise.
TEST_F(Shell, AFileNamedInAnotherCaseIsJudgedAndOpenedAsTheDiskSpellsIt) {
    const std::string doc = write("Report01.pdf", "%PDF-1.4");
    const std::string tool = write("tool2", "data", true);
    EXPECT_GT(run(rz::upperPath(doc)), 32);
    EXPECT_EQ(run(rz::upperPath(tool)), SE_ERR_ACCESSDENIED);
    std::vector<rz::shell::OpenRequest> got = rz::shell::recordedOpens();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].target, doc);
}

TEST_F(Shell, OneHandlerSeesEveryRequest) {
    std::vector<std::string> seen;
    rz::shell::setOpenHandler([&](const rz::shell::OpenRequest& r) {
        seen.push_back(r.target);
        return 2;  // the handler's own failure comes back
    });
    SHELLEXECUTEINFO info{};
    info.cbSize = sizeof info;
    info.lpFile = "mailto:someone@example.org";
    EXPECT_FALSE(ShellExecuteEx(&info));
    EXPECT_EQ(reinterpret_cast<intptr_t>(info.hInstApp), 2);
    rz::shell::setOpenHandler(nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"mailto:someone@example.org"});
}

// The desktop's opener ends with a code when it cannot open the file: that failure is the answer,
// while an opener still running when the wait ends (it shows the file itself) counts as done.
TEST_F(Shell, TheOpenersFailureIsTheAnswer) {
    struct Case {
        const char* name;
        std::vector<std::string> opener;
        int answer;
    } cases[] = {
        {"opened", {"/bin/sh", "-c", "exit 0"}, 42},
        {"file gone", {"/bin/sh", "-c", "exit 2"}, SE_ERR_FNF},
        {"no tool", {"/bin/sh", "-c", "exit 3"}, SE_ERR_NOASSOC},
        {"action failed", {"/bin/sh", "-c", "exit 4"}, SE_ERR_NOASSOC},
        {"still showing", {"/bin/sleep", "3"}, 42},
    };
    for (const Case& c : cases) {
        HANDLE process = rz::startHiddenProgram(c.opener);
        ASSERT_NE(process, nullptr) << c.name;
        EXPECT_EQ(rz::shell::openerAnswer(process, 1000), c.answer) << c.name;
    }
    EXPECT_EQ(rz::shell::openerAnswer(nullptr, 1000), SE_ERR_NOASSOC);
}

}  // namespace
