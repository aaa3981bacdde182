// The shell started headless in a fixture application folder whose product loads Tarrow: the
// frame it builds (title, menu bar, main tool bar, the frame bars in their order) as the start
// command finds it, and the end of the run once a controller lets the frame close.
#include <tarrow/Edition.h>

#include "support/TestEdition.h"
#include "support/StartApp.h"

#include <testkit/testkit.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(text.substr(start, nl - start));
    return out;
}

}  // namespace

TEST(TarrowStart, TheFrameIsBuiltFromTarrowsResources) {
    const char* built = std::getenv("ROROZ_APP_DIR");
    ASSERT_TRUE(built);
    const std::string app =
        tarrow_test::makeStartApp(built, std::string(ROROZ_TEST_BINARY_DIR) + "/testmods/TarrowStartExt.so");
    const std::string records = rz::test::makeTempDir("records");
    const std::string frame = records + "/frame.txt";
    const std::string commands = records + "/commands.txt";
    std::string output;
    int status = -1;
    {
        rz::test::ScopedEnvironment env({{"ROROZ_APP_DIR", app.c_str()},
                                         {"XDG_DATA_HOME", rz::test::makeTempDir("data").c_str()},
                                         {"ROROZ_START_WAIT", "0"},
                                         {"ROROZ_CLOSE_AFTER_START", "1"},
                                         {"TARROW_TEST_FRAME", frame.c_str()},
                                         {"TARROW_TEST_COMMANDS", commands.c_str()}});
        status = rz::test::runProcess({app + "/" + tarrow_test::kShell}, output);
    }
    EXPECT_EQ(status, 0) << output;
    const std::vector<std::string> report = lines(rz::test::readFile(frame));
    ASSERT_GE(report.size(), 5u) << output;
    const std::string product = report[1].substr(std::string("product ").size());
    EXPECT_FALSE(product.empty());
    EXPECT_EQ(report[0], "title " + product);
    EXPECT_EQ(report[2], "visible 1") << "shown as the start request passed";
    EXPECT_EQ(report[3], "kit 100 bound") << "without IK6FILE the load goes on";
    EXPECT_EQ(report[4], "shown 3 1 2");
    const std::vector<std::string> rest(report.begin() + 5, report.end());
    const std::vector<std::string> general = {
                        "popup ファイル(&F): 24577 媒体読込(&O) 24578 閉じる(&C) 24579 終了(&X)",
                        "popup 検査(&C): 24677 検査資料作成(&M) - 24678 検査表示(&V) 24679 チェック結果表示(&R) "
                        "24680 検索(&F) 24682 検索解除(&O) - 24681 最新の情報に更新(&N)",
                        "popup 出力(&O): 24777 目録(&I) 24778 検査結果(&L)",
                        "popup 設定(&S): 24877 環境設定(&F) 24878 拡張子設定(&E) 24879 管理項目設定(&M)",
                        "popup ツール(&T): 25009 登録システム起動(&R) 25001 発注図書作成(&D)",
                        "popup ウィンドウ(&W): 57651 並べて表示(&T) 57650 重ねて表示(&C) 25077 すべて閉じる(&L)",
                        "popup ヘルプ(&H): 25177 ヘルプ(&H) - 25179 バージョン情報(&A)",
                        "toolbar [媒体読込] [検査表示] [チェック結果] [検索] [検索解除] [地図表示] [] [発注図書作成] [] [ヘルプ] font 11",
    };
    // the client's five menus and its two-button tool bar
    const std::vector<std::string> client = {
        "popup ファイル(&F): 24577 媒体読込(&O) 24578 閉じる(&C) 24579 終了(&X)",
        "popup 検査(&C): 24679 チェック結果表示(&R)",
        "popup 出力(&O): 24778 検査結果(&L)",
        "popup ウィンドウ(&W): 57651 並べて表示(&T) 57650 重ねて表示(&C) 25077 すべて閉じる(&L)",
        "popup ヘルプ(&H): 25179 バージョン情報(&A)",
        "toolbar [媒体読込] [チェック結果] font 11",
    };
    EXPECT_EQ(rest, tarrow::kClientEdition ? client : general);
    // the start command, then the end command that the close after start sends
    EXPECT_EQ(lines(rz::test::readFile(commands)), (std::vector<std::string>{"33025", "33026"})) << output;
}
