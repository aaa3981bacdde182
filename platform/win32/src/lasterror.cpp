#include <win32/types.h>
#include <win32/text.h>

#include <cerrno>
#include <cstring>

namespace {
thread_local DWORD t_lastError = 0;
}

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD code) { t_lastError = code; }

DWORD RzErrnoToWin32(int err) {
    switch (err) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENOSPC: return ERROR_DISK_FULL;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EBADF: return ERROR_INVALID_HANDLE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EBUSY: return ERROR_BUSY;
    case EISDIR: return ERROR_DIRECTORY;
    case EPIPE: return ERROR_BROKEN_PIPE;
    case ETIMEDOUT: return ERROR_TIMEOUT;
    case EIO: return ERROR_READ_FAULT;
    case ENOSYS:
    case ENOTSUP: return ERROR_NOT_SUPPORTED;
    default: return ERROR_INVALID_FUNCTION;
    }
}

std::string RzSystemErrorText(DWORD code) {
    switch (code) {
    case ERROR_SUCCESS: return "この操作を正しく終了しました。";
    case ERROR_FILE_NOT_FOUND: return "指定されたファイルが見つかりません。";
    case ERROR_PATH_NOT_FOUND: return "指定されたパスが見つかりません。";
    case ERROR_ACCESS_DENIED: return "アクセスが拒否されました。";
    case ERROR_INVALID_HANDLE: return "ハンドルが無効です。";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return "この操作を完了するのに十分な記憶域がありません。";
    case ERROR_BAD_FORMAT: return "間違った形式のプログラムを読み込もうとしました。";
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS: return "既に存在するファイルを作成することはできません。";
    case ERROR_INVALID_PARAMETER: return "パラメーターが間違っています。";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "ディスクに十分な空き領域がありません。";
    case ERROR_MOD_NOT_FOUND: return "指定されたモジュールが見つかりません。";
    case ERROR_PROC_NOT_FOUND: return "指定されたプロシージャが見つかりません。";
    case ERROR_DLL_INIT_FAILED: return "ダイナミック リンク ライブラリ (DLL) 初期化ルーチンが失敗しました。";
    case ERROR_DIR_NOT_EMPTY: return "ディレクトリが空ではありません。";
    case ERROR_INVALID_NAME: return "ファイル名、ディレクトリ名、またはボリューム ラベルの構文が間違っています。";
    case ERROR_FILENAME_EXCED_RANGE: return "ファイル名または拡張子が長すぎます。";
    case ERROR_NO_MORE_ITEMS: return "データはこれ以上ありません。";
    case ERROR_MORE_DATA: return "データがさらにあります。";
    case ERROR_REGISTRY_CORRUPT: return "レジストリが壊れています。";
    case ERROR_BADKEY: return "構成レジストリ キーが無効です。";
    case ERROR_CANTOPEN: return "構成レジストリ キーを開けませんでした。";
    case ERROR_CANTREAD: return "構成レジストリ キーを読み取れませんでした。";
    case ERROR_CANTWRITE: return "構成レジストリ キーに書き込めませんでした。";
    case ERROR_TIMEOUT: return "この操作はタイムアウト期間内に終了しませんでした。";
    case ERROR_NOT_SUPPORTED: return "この要求はサポートされていません。";
    default: break;
    }
    std::string s = "エラー ";
    s += std::to_string(code);
    return s;
}
