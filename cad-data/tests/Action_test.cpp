#include "ZamberTestKit.h"

#include <zamber/CZamberActionCheck.h>
#include <zamber/CZamberActionConvert.h>
#include <zamber/CZamberActionRedNumber.h>
#include <zamber/CZamberActionRedResult.h>
#include <zamber/CZamberActionRedResultList.h>
#include <zamber/CZamberActionRedSetting.h>
#include <zamber/CZamberActionView.h>
#include <zamber/CZamberRedItem.h>
#include <zamber/CZamberTableRed.h>

#include <win32/debug.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string info(const char* org = "") {
    return zt::lines({"000|INFORMATION", "10|0", "11|2.00", std::string("12|") + org, "99|", "999|INFORMATION"});
}

// Saves the action to its own file name and answers the bytes.
std::string savedToItsFile(const CZamberAction& action) {
    CStdioFile file;
    EXPECT_TRUE(file.Open(action.GetFilename(), CFile::modeCreate | CFile::modeWrite));
    EXPECT_TRUE(action.Save(&file));
    file.Close();
    return rz::test::readFile(action.GetFilename().str());
}

std::vector<std::string> list(const CStringArray& a) {
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < a.GetSize(); ++i) out.push_back(a[i].str());
    return out;
}

using Strings = std::vector<std::string>;

// Puts TMPDIR back when a test has moved it.
class TmpDirGuard {
public:
    explicit TmpDirGuard(const std::string& value) : old_(std::getenv("TMPDIR")) { ::setenv("TMPDIR", value.c_str(), 1); }
    ~TmpDirGuard() { ::setenv("TMPDIR", old_.c_str(), 1); }

private:
    std::string old_;
};

}  // namespace

TEST(ZamberAction, CheckActionWritesOutputPaths) {
    CZamberActionCheck check;
    check.SetOrgFilename("図面.p21");
    check.AddInList("/data/図面01.p21");
    check.AddInList("noextension");
    check.AddInList("/data/dir.v2/file");
    EXPECT_EQ(rz::fileName(check.GetFilename().str()), "ActCheck.act");
    EXPECT_EQ(savedToItsFile(check),
              info("図面.p21") + zt::lines({"000|TABLE_CHECK", "10|1", "11|/data/図面01.p21", "12|/data/図面01.ltc", "99|",
                                          "10|2", "11|noextension", "12|.ltc", "99|", "10|3", "11|/data/dir.v2/file",
                                          "12|/data/dir.ltc", "99|", "999|TABLE_CHECK"}));
    CZamberActionCheck read;
    EXPECT_TRUE(zt::loaded(read, rz::test::readFile(check.GetFilename().str())));
    EXPECT_EQ(list(read.GetInList()), (Strings{"/data/図面01.p21", "noextension", "/data/dir.v2/file"}));
    EXPECT_EQ(read.GetDOCVersion(), "2.00");
    EXPECT_EQ(read.GetOrgFilename(), "図面.p21");
    EXPECT_EQ(check.RemovePath(), 0);
    EXPECT_EQ(read.RemovePath(), 0);
}

TEST(ZamberAction, ConvertActionTakesOutputsOrMakesThem) {
    CZamberActionConvert convert;
    convert.AddInList("/data/a.p21");
    convert.AddInList("/data/b.sfc");
    convert.AddOutList("/out/a.ltc");
    std::string path = convert.GetPath().str();
    EXPECT_EQ(savedToItsFile(convert),
              info() + zt::lines({"000|TABLE_CONVERT", "10|1", "11|/data/a.p21", "12|/out/a.ltc", "99|", "10|2",
                                  "11|/data/b.sfc", "12|" + path + "b.ltc", "99|", "999|TABLE_CONVERT"}));
    CZamberActionConvert read;
    EXPECT_TRUE(zt::loaded(read, rz::test::readFile(convert.GetFilename().str())));
    EXPECT_EQ(list(read.GetInList()), (Strings{"/data/a.p21", "/data/b.sfc"}));
    EXPECT_EQ(list(read.GetOutList()), (Strings{"/out/a.ltc", path + "b.ltc"}));

    // Given a code, the convert action shares that code's folder.
    CZamberActionConvert shared(convert.GetFileCode());
    EXPECT_EQ(shared.GetPath(), convert.GetPath());
    EXPECT_EQ(convert.RemovePath(), 0);
    EXPECT_EQ(shared.RemovePath(), -1);  // gone with the first
    EXPECT_EQ(read.RemovePath(), 0);
}

TEST(ZamberAction, ViewActionPadsModifyValues) {
    CZamberActionView view;
    view.SetDocFilename("doc.txt");
    view.SetOrgDocFilename("図面.p21");
    view.SetPage(2);
    for (DWORD e : {5u, 6u, 4294967295u}) view.GetArrayElement()->Add(e);
    view.GetArrayModify()->Add(1);
    std::string own = view.GetFilename().str();
    EXPECT_EQ(savedToItsFile(view),
              info() + zt::lines({"000|TABLE_VIEW", "10|1", "11|" + own, "12|図面.p21", "13|doc.txt", "14|2", "1|5", "2|1",
                                  "9|", "1|6", "2|0", "9|", "1|4294967295", "2|0", "9|", "99|", "999|TABLE_VIEW"}));
    CZamberActionView read;
    EXPECT_EQ(read.GetPage(), -1);
    EXPECT_TRUE(zt::loaded(read, rz::test::readFile(own)));
    EXPECT_EQ(read.GetArrayElement()->GetSize(), 3);
    EXPECT_EQ(read.GetArrayElement()->GetAt(2), 4294967295u);
    EXPECT_EQ(read.GetArrayModify()->GetSize(), 3);
    EXPECT_EQ(read.GetPage(), 2);
    EXPECT_EQ(read.GetFilename(), own.c_str());  // the view action reads its file name back
    EXPECT_EQ(read.GetDocFilename(), "doc.txt");
    read.Free();
    EXPECT_EQ(read.GetArrayElement()->GetSize(), 0);
    EXPECT_EQ(read.GetPage(), 2);
    EXPECT_EQ(view.RemovePath(), 0);
}

TEST(ZamberAction, RedPenActions) {
    CZamberActionRedResult result;
    result.GetStringArray(2)->Add("一行目");
    result.GetStringArray(2)->Add("二行目");
    EXPECT_EQ(result.GetStringArray(300), nullptr);
    EXPECT_EQ(rz::fileName(result.GetFilename().str()), "ActRedResult.act");
    EXPECT_EQ(savedToItsFile(result), info() + zt::lines({"000|TABLE_RESULT", "10|2", "1|一行目", "9|", "1|二行目", "9|", "99|",
                                                          "999|TABLE_RESULT"}));
    CZamberActionRedResult read;
    EXPECT_TRUE(zt::loaded(read, info() + zt::lines({"000|TABLE_RESULT", "1|before any page", "10|300", "1|page 300",
                                                     "99|", "10|7", "1|seven", "99|", "1|after the page",
                                                     "999|TABLE_RESULT", "10|8", "1|after the section"})));
    EXPECT_EQ(list(*read.GetStringArray(7)), (Strings{"seven"}));
    EXPECT_TRUE(read.GetStringArray(8)->IsEmpty());

    CZamberActionRedNumber number;
    number.SetAllPage(false);
    number.SetPage(3);
    number.SetResultKind(0x2000001);
    number.SetResultIndex(4);
    number.SetMessage("基準外のレイヤ");
    number.SetRltFilename("a.p21.rlt");
    std::string bytes = savedToItsFile(number);
    EXPECT_EQ(bytes, info() + zt::lines({"000|TABLE_RESULT", "10|", "11|0", "12|3", "13|", "14|", "15|a.p21.rlt",
                                         "16|33554433", "17|4", "18|基準外のレイヤ", "99|", "999|TABLE_RESULT"}));
    CZamberActionRedNumber readNumber;
    EXPECT_TRUE(readNumber.IsAllPage());
    EXPECT_EQ(readNumber.GetPage(), 1u);
    EXPECT_TRUE(zt::loaded(readNumber, bytes));
    EXPECT_FALSE(readNumber.IsAllPage());
    EXPECT_EQ(readNumber.GetPage(), 3u);
    EXPECT_EQ(readNumber.GetResultKind(), 0x2000001u);
    EXPECT_EQ(readNumber.GetMessageA(), "基準外のレイヤ");

    CZamberActionRedResultList resultList;
    EXPECT_EQ(rz::fileName(resultList.GetFilename().str()), "ActRedResult.act");
    EXPECT_NE(resultList.GetPath(), result.GetPath());

    CZamberActionRedSetting setting;
    EXPECT_EQ(setting.GetPage(), -1);
    CStringArray lines;
    lines.Add("色=赤");
    lines.Add("太さ=2");
    setting.SetRedSetting(lines);
    setting.SetPage(0);
    bytes = savedToItsFile(setting);
    EXPECT_EQ(bytes, info() + zt::lines({"000|TABLE_RESULT", "10|", "11|0", "12|", "1|色=赤", "9|", "1|太さ=2", "9|", "99|",
                                         "999|TABLE_RESULT"}));
    CZamberActionRedSetting readSetting;
    EXPECT_TRUE(zt::loaded(readSetting, bytes));
    EXPECT_EQ(list(readSetting.GetRedSetting()), (Strings{"色=赤", "太さ=2"}));
    EXPECT_EQ(readSetting.GetPage(), 0);
    for (CZamberAction* a : std::vector<CZamberAction*>{&result, &read, &number, &readNumber, &resultList, &setting,
                                                        &readSetting})
        EXPECT_EQ(a->RemovePath(), 0);
}

TEST(ZamberAction, AFileOfAnotherSectionLoadsNothing) {
    CZamberActionCheck check;
    check.AddInList("kept?");
    EXPECT_FALSE(zt::loaded(check, zt::lines({"000|TABLE_CHECK", "10|1", "11|/a.p21", "99|", "999|TABLE_CHECK"}) + info() +
                                       zt::lines({"000|TABLE_CHECK", "11|/b.p21", "999|TABLE_CHECK"})));
    EXPECT_TRUE(check.GetInList().IsEmpty());
    // Without its own section the lists stay empty, and the answer is that of the information.
    EXPECT_TRUE(zt::loaded(check, info()));
    EXPECT_TRUE(check.GetInList().IsEmpty());
    CZamberActionCheck a, b;
    EXPECT_TRUE(a == b);  // actions compare by kind only
    EXPECT_EQ(check.RemovePath(), 0);
    EXPECT_EQ(a.RemovePath(), 0);
    EXPECT_EQ(b.RemovePath(), 0);
}

TEST(ZamberAction, FoldersAreOwnAndRemovedWhole) {
    CZamberActionCheck first;
    CZamberActionCheck second;  // made in the same second: another folder
    EXPECT_NE(first.GetPath(), second.GetPath());
    EXPECT_NE(first.GetFileCode(), second.GetFileCode());
    std::string temp = rz::tempFolder();
    EXPECT_EQ(first.GetPath().str(), temp + "~Zamber" + std::to_string(first.GetFileCode()) + ".tmp/");
    EXPECT_TRUE(rz::folderExists(first.GetPath().str()));

    // A copy carries every field, the folder included.
    first.AddInList("/x.p21");
    std::unique_ptr<CZamberObject> copy(first.Copy());
    auto* copied = static_cast<CZamberActionCheck*>(copy.get());
    EXPECT_EQ(copied->GetPath(), first.GetPath());
    EXPECT_EQ(list(copied->GetInList()), (Strings{"/x.p21"}));

    std::string inner = first.GetPath().str() + "sub";
    rz::createFolderTree(inner);
    rz::test::writeFile(inner + "/f.txt", "x");
    savedToItsFile(first);
    EXPECT_EQ(first.RemovePath(), 0);
    EXPECT_FALSE(rz::pathExists(first.GetPath().str()));
    EXPECT_EQ(first.RemovePath(), -1);

    // The same code keeps the folder; another removes it.
    uint32_t code = second.GetFileCode();
    std::string secondPath = second.GetPath().str();
    second.SetFileCode(code);
    EXPECT_TRUE(rz::folderExists(secondPath));
    EXPECT_EQ(second.GetFilename().str(), secondPath + "ActCheck.act");
    second.SetFileCode(code + 1000000);
    EXPECT_FALSE(rz::pathExists(secondPath));
    EXPECT_TRUE(rz::folderExists(second.GetPath().str()));
    EXPECT_EQ(second.RemovePath(), 0);
}

TEST(ZamberAction, NoTemporaryFolderNoActionFile) {
    std::string blocker = rz::test::makeTempDir("blocked") + "/file";
    rz::test::writeFile(blocker, "not a folder");
    std::vector<std::string> lines;
    rz::setDebugSink([&](const std::string& line) { lines.push_back(line); });
    {
        TmpDirGuard tmp(blocker);
        CZamberActionCheck check;
        EXPECT_EQ(check.GetPath(), "");
        EXPECT_EQ(check.GetFilename(), "");
        CStdioFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(check.GetFilename(), CFile::modeCreate | CFile::modeWrite, &error));
        EXPECT_EQ(check.RemovePath(), -1);
    }
    rz::setDebugSink(nullptr);
    EXPECT_EQ(lines.size(), 1u);
}

TEST(ZamberAction, AddInListWalksTheTreeWithoutLinks) {
    std::string root = rz::test::makeTempDir("drawings");
    rz::createFolderTree(root + "/a/b");
    for (const char* f : {"/top.p21", "/TOP2.P21", "/a/one.p21", "/a/b/two.p21", "/a/b/other.sfc"})
        rz::test::writeFile(root + f, "x");
    std::string outside = rz::test::makeTempDir("outside");
    rz::test::writeFile(outside + "/secret.p21", "x");
    std::filesystem::create_directory_symlink(outside, root + "/a/linked");
    std::filesystem::create_symlink(outside + "/secret.p21", root + "/alias.p21");
    CZamberActionCheck check;
    check.AddInList(root.c_str(), "p21");
    EXPECT_EQ(list(check.GetInList()), (Strings{root + "/a/b/two.p21", root + "/a/one.p21", root + "/top.p21"}));
    CZamberActionCheck none;
    none.AddInList((root + "/missing").c_str(), "p21");
    EXPECT_TRUE(none.GetInList().IsEmpty());
    EXPECT_EQ(check.RemovePath(), 0);
    EXPECT_EQ(none.RemovePath(), 0);
}

TEST(ZamberRedItem, TableKeepsOneOfEqualItems) {
    CZamberRedItem a, b;
    a.Set("前", "後");
    b.Set("前", "後");
    b.SetId(7);
    EXPECT_TRUE(a == b);
    b.SetAfter("別");
    EXPECT_TRUE(a != b);
    b.SetAfter("後");
    CZamberTableRed table;
    CZamberObject* first = table.Add(&a, nullptr);
    EXPECT_EQ(table.Add(&b, nullptr), first);
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_EQ(zt::saved(table), zt::lines({"10|1", "11|前", "12|後", "99|"}));
    CZamberTableRed empty;
    bool ok = false;
    EXPECT_EQ(zt::saved(empty, "e.txt", &ok), "");
    EXPECT_TRUE(ok);

    // Reading stops at "999"; a refused line makes the answer false, completed items stay.
    std::string bytes = zt::lines({"10|1", "11|A", "12|B", "99|", "13|refused", "11|C", "99|", "999|", "11|D", "99|"});
    zt::withFile(bytes, [](CStdioFile* file) {
        CZamberTableRed read;
        EXPECT_FALSE(read.Load(file));
        EXPECT_EQ(read.GetCount(), 2);
        CZamberTableRed rest;
        EXPECT_TRUE(rest.Load(file));  // what follows "999" is still there
        EXPECT_EQ(static_cast<CZamberRedItem*>(rest.GetHead())->GetBefore(), "D");
        return 0;
    });
}
