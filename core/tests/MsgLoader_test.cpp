#include <brume/MsgLoader.h>
#include <testkit/testkit.h>
#include <win32/module.h>

#include <string>

namespace {
class RefusingLoader : public MsgLoader {
public:
    RefusingLoader() : MsgLoader(nullptr) {}
    using MsgLoader::loadMsg;
    bool loadMsg(unsigned int, std::string&) override { return false; }
};
}  // namespace

TEST(MsgLoader, CoreTable) {
    std::string text = "before";
    EXPECT_TRUE(MsgLoader::LoadMsg(61258, text));
    EXPECT_EQ(text, "Rillow");
    EXPECT_TRUE(MsgLoader::LoadMsg(61240, text)) << "a number the table does not hold";
    EXPECT_EQ(text, "");
    EXPECT_TRUE(MsgLoader::LoadMsg(61237, text));
    EXPECT_EQ(text, "マスタ環境の整備に失敗しました。\n%s");
    EXPECT_TRUE(MsgLoader::LoadMsg(61255, text));
    EXPECT_EQ(text, "\"%s\"の内容を確認してください。");
}

TEST(MsgLoader, FourTextsFillTheEntry) {
    const std::string system = MsgLoader::getMessageStringFromWinAPI(2);
    std::string text;
    EXPECT_TRUE(MsgLoader::LoadMsg(61241, text, "Brume.DLL", system, "", ""));
    EXPECT_EQ(text, "Brume.DLLの情報を取得できませんでした。\n" + system);
    EXPECT_TRUE(MsgLoader::LoadMsg(1, text, "X.dll", "", "", ""));
    EXPECT_EQ(text, "X.dllをロードできませんでした。\n");
}

TEST(MsgLoader, ALoaderThatFindsNothingLeavesTheText) {
    RefusingLoader loader;
    std::string text = "unchanged";
    EXPECT_FALSE(loader.loadMsg(61241, text, "a", "b", "c", "d"));
    EXPECT_EQ(text, "unchanged");
}

TEST(MsgLoader, EachLibraryReadsItsOwnTable) {
    const std::string path = std::string(ROROZ_TEST_BINARY_DIR) + "/testmods/BrumeProbe.so";
    HMODULE probe = LoadLibrary(path.c_str());
    ASSERT_NE(probe, nullptr);
    std::string text;
    EXPECT_TRUE(MsgLoader(probe).loadMsg(61258, text));
    EXPECT_EQ(text, "プローブ");
    EXPECT_TRUE(MsgLoader(probe).loadMsg(61259, text));
    EXPECT_EQ(text, "") << "the core's entry is not the library's";
    EXPECT_TRUE(MsgLoader(GetModuleHandle("Brume.dll")).loadMsg(61258, text));
    EXPECT_EQ(text, "Rillow");
    FreeLibrary(probe);
}

TEST(MsgLoader, SystemTextOfAnErrorCode) {
    const std::string text = MsgLoader::getMessageStringFromWinAPI(2);
    EXPECT_EQ(text, RzSystemErrorText(2));
    EXPECT_FALSE(text.empty());
}
