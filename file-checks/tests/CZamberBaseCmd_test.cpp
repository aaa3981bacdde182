// The binding of the outside checker over the stand-in and a tiny ZamberV: which protocol the
// settings file selects, what binding needs, the check run through the stand-in's program, the
// current settings key, and what the destructor leaves behind.
#include "SentrelKit.h"

#include <sentrel/CZamberBaseCmd.h>

#include <testkit/processes.h>

#include <win32/fileapi.h>
#include <win32/folders.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <string>

namespace {

class ZamberBaseCmd : public sentrel_test::ProductFixture {
protected:
    void SetUp() override {
        ProductFixture::SetUp();
        installStandIn("ZamberFunc.so");
        installStandIn("Pellick.so");
    }

    void installProbe() {
        ASSERT_TRUE(CopyFileA(SENTREL_TEST_MODULES "/ZamberV.so", (brastel + "ZamberV.so").c_str(), FALSE));
    }

    void writeSettings(const std::string& root) { rz::test::writeFile(brastel + "CheckData.ini", "[Root]\r\n" + root); }

    void writeProgram(const std::string& name, const std::string& body) {
        const std::string path = brastel + name;
        rz::test::writeFile(path, "#!/bin/sh\n" + body);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    std::string calls() { return rz::test::fileExists(brastel + "calls.txt") ? rz::test::readFile(brastel + "calls.txt") : ""; }
};

TEST_F(ZamberBaseCmd, OutsideDataCheckingProtocolFourOpensWithoutReadingTheSettings) {
    writeSettings("Version=2.00\r\n");  // not read
    std::string folder;
    {
        CZamberBaseCmd cmd;
        EXPECT_EQ(cmd.status, 0);
        EXPECT_TRUE(cmd.version4);
        EXPECT_FALSE(cmd.version3);
        EXPECT_FALSE(cmd.m_hZamberV);
        EXPECT_NE(cmd.checkerHandle, 0u);
        folder = cmd.resultFolder.str();
        ASSERT_FALSE(folder.empty());
        EXPECT_EQ(folder.rfind(rz::tempFolder(), 0), 0u) << folder;
        EXPECT_EQ(folder.back(), '/');
        EXPECT_TRUE(rz::folderExists(folder));
        rz::test::writeFile(folder + "left.rlt", "x");
    }
    EXPECT_FALSE(rz::pathExists(folder)) << "the result folder goes with the command";
}

TEST_F(ZamberBaseCmd, ProtocolBySettingsVersionWhileDataChecking) {
    setDataCheck(true);
    installProbe();
    writeProgram("Rudkin", "exec sleep 30\n");
    const struct {
        const char* name;
        const char* root;  // null: no settings file
        bool version3, version4;
        int status;
        const char* calls;
    } cases[] = {
        {"no settings file: 2.00", nullptr, false, false, 0, "211\n"},
        {"2.99 is protocol 2", "Version=2.99\r\n", false, false, 0, "211\n"},
        {"3.5 starts the program first", "Version=3.5\r\n", true, false, 0, nullptr},
        {"3.5 with a program that does not start", "Version=3.5\r\nExeName=Missing\r\n", true, false, -1, nullptr},
        {"3.99 is protocol 3", "Version=3.99\r\nExeName=Missing\r\n", true, false, -1, nullptr},
        {"4.1 opens through ZamberFunc", "Version=4.1\r\n", false, true, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFileA((brastel + "calls.txt").c_str());
        if (c.root) {
            writeSettings(c.root);
        } else {
            DeleteFileA((brastel + "CheckData.ini").c_str());
        }
        DWORD program = 0;
        {
            CZamberBaseCmd cmd;
            program = cmd.processInfo.dwProcessId;
            EXPECT_EQ(cmd.version3, c.version3);
            EXPECT_EQ(cmd.version4, c.version4);
            EXPECT_EQ(cmd.status, c.status);
            if (c.calls) {
                EXPECT_EQ(calls(), c.calls);
            }
            if (c.version3 && c.status == 0) {
                EXPECT_EQ(calls(), "100 " + brastel + "Rudkin.exe\n101 " + brastel + "Rudkin.dll\n211\n");
            }
            if (c.version4) {
                EXPECT_FALSE(cmd.resultFolder.IsEmpty());
            }
        }
        if (c.version3 && c.status == 0) {
            // the destructor ended the program it started
            ASSERT_NE(program, 0u);
            const int id = static_cast<int>(program);
            for (int i = 0; i < 100 && rz::test::processState(id) != rz::test::ProcessState::Gone; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            EXPECT_EQ(rz::test::processState(id), rz::test::ProcessState::Gone) << "process " << id;
        }
    }
}

TEST_F(ZamberBaseCmd, BindingNeedsZamberFuncAndPellick) {
    DeleteFileA((brastel + "Pellick.so").c_str());
    CZamberBaseCmd cmd;
    EXPECT_EQ(cmd.status, -1);
    EXPECT_TRUE(cmd.resultFolder.IsEmpty());
    EXPECT_FALSE(cmd.Checks()) << "unbound";
    CString key;
    EXPECT_FALSE(cmd.GetCurCheckData(key)) << "no settings file: no key";
    EXPECT_FALSE(cmd.SelectLayerTemplate());
    EXPECT_FALSE(cmd.Convert());
}

TEST_F(ZamberBaseCmd, TheWorkAreasCheckerFolderIsIgnored) {
    const std::string other = rz::test::makeTempDir("other") + "/";
    setDataCheck(true);
    workArea->getProperties().setProperty("BrastelPath", MasterItem(other));
    writeSettings("Version=4.00\r\n");
    CZamberBaseCmd cmd;
    EXPECT_EQ(cmd.status, 0);
    EXPECT_TRUE(cmd.version4);
}

TEST_F(ZamberBaseCmd, ChecksRunsTheProgramInTheCheckerFolderOnTheRequest) {
    installStandIn("CheckData.ini");
    writeProgram("ZamberCheck",
                 "pwd > \"$2/pwd.txt\"\ncp \"$1\" \"$2/request.txt\"\n"
                 "printf 'result' > \"$2/A01.SFC.rlt\"\n");
    const std::filesystem::path before = std::filesystem::current_path();
    CZamberBaseCmd cmd;
    ASSERT_EQ(cmd.status, 0);
    CString drawing("/media/DRAWING/A01.SFC");
    CStringArray templates;
    templates.Add("/tmpl/A.LTC");
    templates.Add("/tmpl/B.LTC");
    cmd.AddInList(drawing, templates);
    CStringArray none;
    CString second("/media/DRAWING/B02.P21");
    cmd.AddInList(second, none);
    EXPECT_TRUE(cmd.Checks());
    EXPECT_EQ(std::filesystem::current_path(), before);
    const std::string folder = cmd.resultFolder.str();
    EXPECT_EQ(rz::test::readFile(folder + "pwd.txt"), std::filesystem::canonical(brastel).string() + "\n");
    EXPECT_EQ(rz::test::readFile(folder + "request.txt"),
              "ENTRY 4\n/media/DRAWING/A01.SFC\n\n/tmpl/A.LTC\n/tmpl/B.LTC\nENTRY 2\n/media/DRAWING/B02.P21\n\n");
    EXPECT_EQ(rz::test::readFile(folder + "A01.SFC.rlt"), "result");
    EXPECT_FALSE(rz::pathExists(folder + "request.lst")) << "the request goes after the run";
}

// The shipped stand-in as laid out in the application folder, program included.
TEST_F(ZamberBaseCmd, TheShippedStandInWritesAResultFilePerDrawing) {
    ::setenv("ROROZ_APP_DIR", builtApp.c_str(), 1);
    const std::string media = rz::test::makeTempDir("media") + "/";
    rz::test::writeFile(media + "A1.SFC",
                        "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION(('SCADEC level2 feature_mode'),'2;1');\r\n"
                        "FILE_NAME('d','t',('A'),('O'),'SCADEC_API_Ver3.30$$3.1','CADX','');\r\n"
                        "FILE_SCHEMA(('ASSOCIATIVE_DRAUGHTING'));\r\nENDSEC;\r\nDATA;\r\n"
                        "/*SXF\r\n#20 = drawing_sheet_feature(\\'A1\\','1','1','0','0')\r\nSXF*/\r\n"
                        "ENDSEC;\r\nEND-ISO-10303-21;\r\n");
    std::string folder;
    {
        CZamberBaseCmd cmd;
        ASSERT_EQ(cmd.status, 0);
        CString drawing(media + "A1.SFC");
        CStringArray none;
        cmd.AddInList(drawing, none);
        ASSERT_TRUE(cmd.Checks());
        folder = cmd.resultFolder.str();
        EXPECT_TRUE(rz::test::fileExists(folder + "A1.SFC.rlt"));
        EXPECT_TRUE(rz::test::fileExists(folder + "A1.SFC.nex"));
    }
    EXPECT_FALSE(rz::pathExists(folder));
}

TEST_F(ZamberBaseCmd, AProgramThatFailsOrHangsMakesChecksFail) {
    rz::test::writeFile(brastel + "CheckData.ini", "[Root]\r\nVersion=4.00\r\nCheckTimeout=1\r\n");
    CZamberBaseCmd cmd;
    ASSERT_EQ(cmd.status, 0);
    EXPECT_FALSE(cmd.Checks()) << "no program";
    writeProgram("ZamberCheck", "kill -SEGV $$\n");
    EXPECT_FALSE(cmd.Checks()) << "crashed";
    writeProgram("ZamberCheck", "exec sleep 20\n");
    const auto start = std::filesystem::file_time_type::clock::now();
    EXPECT_FALSE(cmd.Checks()) << "hung: ended";
    EXPECT_LT(std::filesystem::file_time_type::clock::now() - start, std::chrono::seconds(15));
    writeProgram("ZamberCheck", "exit 0\n");
    EXPECT_TRUE(cmd.Checks());
}

TEST_F(ZamberBaseCmd, AResultFolderOutsideTheTemporaryFolderIsLeft) {
    const std::string outside = rz::test::makeTempDir("outside");
    rz::test::writeFile(outside + "/keep.txt", "data");
    {
        CZamberBaseCmd cmd;
        cmd.resultFolder = outside + "/";
    }
    EXPECT_TRUE(rz::test::fileExists(outside + "/keep.txt"));
}

TEST_F(ZamberBaseCmd, TheCurrentSettingsKeyIsKeptByTheStandIn) {
    writeSettings("DefaultCheckData=K1\r\n[K1]\r\nA=1\r\n[k2]\r\nA=2\r\n");
    CZamberBaseCmd cmd;
    CString key;
    ASSERT_TRUE(cmd.GetCurCheckData(key));
    EXPECT_EQ(key.str(), "K1") << "the settings file's default";
    CString unknown("NOSUCHKEY"), empty;
    EXPECT_FALSE(cmd.SetCurCheckData(unknown));
    EXPECT_FALSE(cmd.SetCurCheckData(empty));
    CString other("K2");
    EXPECT_TRUE(cmd.SetCurCheckData(other));
    ASSERT_TRUE(cmd.GetCurCheckData(key));
    EXPECT_EQ(key.str(), "K2");
    CString back("K1");
    EXPECT_TRUE(cmd.SetCurCheckData(back));
    cmd.SetCheckData();
}

}  // namespace
