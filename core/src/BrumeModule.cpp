// Load and unload of the core library, its exports and its ordinal table.
#include "BrumeModule.h"

#include <brume/CoreMain.h>
#include <win32/module.h>
#include <win32/resource.h>

#include <cstdlib>

RZ_LIBRARY_TRACE("Brume")

// The core's string table; other libraries hold their own texts under the same numbers.
// clang-format off
RZ_STRING_TABLE(
    {1, "%sをロードできませんでした。\n%s"},
    {61233, "%s\nファイルのオープンに失敗しました｡\n%s\n行: %u行目\n列: %u文字目"},
    {61234, "%s\nファイルのロードに失敗しました。\n%s\n行: %u行目\n列: %u文字目"},
    {61235, "%s\nファイルのロードに失敗しました。\n%s\n行: %u行目\n列: %u文字目"},
    {61236, "%s\nファイルのロードに失敗しました。\n%s\n行: %u行目\n列: %u文字目"},
    {61237, "マスタ環境の整備に失敗しました。\n%s"},
    {61238, "アプリケーションフォルダの取得に失敗しました。"},
    {61239, "マスタフォルダの取得に失敗しました。"},
    {61241, "%sの情報を取得できませんでした。\n%s"},
    {61242, "%sからマネージャを取得できませんでした。\n%s\nManagerID:%d"},
    {61243, "マネージャを取得できませんでした。\nManagerID:%d"},
    {61244, "マスタの初期化に失敗しました。\n%d"},
    {61245, "%sからリソースを取得できませんでした。\n%s"},
    {61247, "現在使用しているバージョンより、上位のバージョンは取り込めません。"},
    {61248, "実行環境のロードに失敗しました。"},
    {61249, "ファイルのオープンに失敗しました｡\nファイル: %s\n%s\n行: %u行目\n列: %u文字目"},
    {61250, "ファイル: %s / %u行目 %u文字目 / %s"},
    {61251, "XML構造エラー"},
    {61252, "XMLファイルを作成したソフトウェアメーカ等にお問い合わせください。"},
    {61253, "要素内容エラー"},
    {61254, "”%s”にデータの記述がありません。ファイルが登録されていない可能性があります。"},
    {61255, "\"%s\"の内容を確認してください。"},
    {61256, "現在使用しているマスタより新しいマスタが存在します。\nコピーしてもよろしいですか？"},
    {61257, "マスタファイルの更新"},
    {61258, "Rillow"},
    {61259, "%d\n%sの更新日時の取得に失敗しました。"},
    {61260, "%d\n%sのファイルサイズの取得に失敗しました。"},
    {61261, "拡張ライブラリのロードに失敗しました。"}
)
// clang-format on

HMODULE brumeModule() { return RzThisModule(); }

namespace {
void releaseCore() { CoreMain::deleteInstance(); }

// Made after the trace, so destroyed before it: the instance goes, then "Terminating!".
struct CoreRelease {
    ~CoreRelease() { releaseCore(); }
};
const CoreRelease coreRelease;
}  // namespace

void scheduleCoreRelease() { std::atexit(releaseCore); }

extern "C" HWND GetCommandTarget(unsigned int productID) { return CoreMain::getCommandTarget(productID); }

// Forwards to the XML wrapper's ordinal 1; 0 when the wrapper or its export cannot be found.
extern "C" int runtest() { return rz::callOrdinal("Quenta.dll", 1); }

RZ_ORDINAL_TABLE({1, "runtest"});
