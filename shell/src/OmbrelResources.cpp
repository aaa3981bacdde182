// The shell's resources: its message texts, titles and the frame's initial menu.
#include "resource.h"

#include <win32/resource.h>

// clang-format off
RZ_STRING_TABLE(
    {IDR_MAINFRAME, "図面管理システム　電子納品データ登録"},
    {IDS_APP_TITLE, "Rillow発注者版"},
    {IDP_LOAD_LIBRARY_FAILED, "%sファイルのロードに失敗しました。\n%s"},
    {IDP_INITIALIZE_FAILED, "ライブラリの初期化に失敗しました。\n%s"},
    {IDP_COMMAND_TARGET_FAILED, "コマンドターゲットの初期化に失敗しました。"}
)

RZ_MENU(IDR_MAINFRAME,
    RZ_POPUP("ファイル(&F)"),
        RZ_MENUITEM("アプリケーションの終了(&X)", ID_APP_EXIT),
    RZ_END_POPUP,
    RZ_POPUP("表示(&V)"),
        RZ_MENUITEM("ツール バー(&T)", ID_VIEW_TOOLBAR),
        RZ_MENUITEM("ステータス バー(&S)", ID_VIEW_STATUS_BAR),
    RZ_END_POPUP,
    RZ_POPUP("ヘルプ(&H)"),
        RZ_MENUITEM("バージョン情報 Rillow発注者版(&A)...", ID_APP_ABOUT),
    RZ_END_POPUP
)
// clang-format on
