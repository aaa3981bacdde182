#include "Messages.h"

namespace pagewarden {

namespace {
const char* const kTexts[] = {
    nullptr,
    "シオリが設定されていません。",
    "サムネイルが設定されていません。",
    "標準パスワードセキュリティが設定されています。",
    "印刷が許可されていません。",
    "文書変更が許可されていません。",
    "テキストとグラフィックの選択が許可されていません。",
    "注釈、フォームフィールド追加・変更の許可されていません。",
    "文書の開き方の設定が表示倍率100%に設定されていません。",
    "文書の開き方の設定がトップページに設定されていません。",
    "文書アセンブリが許可されていません。",
    "内容のコピーと抽出が許可されていません。",
    "アクセシビリティのための内容の抽出の許可されていません。",
    "注釈が許可されていません。",
    "フォームフィールドの入力が許可されていません。",
    "署名が許可されていません。",
    "テンプレートページの作成が許可されていません。",
    "デジタル認証セキュリティが設定されています。",
};
}  // namespace

const char* findingText(int code) {
    if (code < 1 || code >= static_cast<int>(sizeof(kTexts) / sizeof(kTexts[0]))) return nullptr;
    return kTexts[code];
}

}  // namespace pagewarden
