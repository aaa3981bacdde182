#include "CheckKit.h"

#include <functional>
#include <string>

namespace {

struct StringDrawing : zt::Drawing {
    CZamberCheckItemString* item;
    StringDrawing() {
        quiet();
        item = check.GetCheckString();
        for (double s : {2.5, 5.0}) {
            CZamberAttStringSize size("", s);
            item->GetTableStringSize()->Add(&size, nullptr);
        }
    }
    CZamberElementStrings* sized(double h, bool lateral = true, const char* fontName = "ＭＳ 明朝") {
        CZamberElementStrings* t = text(0, "文字", font(fontName), size(h));
        t->SetLateral(lateral);
        return t;
    }
};

}  // namespace

TEST(ZamberCheckString, Sizes) {
    struct Case {
        double h;
        bool range;
        bool passes;
    } cases[] = {{2.505, false, true}, {2.52, false, false}, {2.49, true, true}, {5.01, true, true},
                 {2.48, true, false},  {5.02, true, false},  {3.7, true, true},  {3.7, false, false}};
    for (const Case& c : cases) {
        StringDrawing d;
        d.item->SetStringSizeLimitFlg(c.range);
        EXPECT_EQ(d.item->CheckStringSize(d.sized(c.h)), c.passes) << c.h << (c.range ? " range" : "");
    }
    StringDrawing tate;
    tate.item->SetStringSizeTateFlg(true);
    EXPECT_TRUE(tate.item->CheckStringSize(tate.sized(9, false)));
    EXPECT_TRUE(tate.item->CheckStringSize(tate.sized(9, true, "@ＭＳ 明朝")));
    EXPECT_FALSE(tate.item->CheckStringSize(tate.sized(9, true)));
    EXPECT_EQ(zt::messages(tate.result().GetResultStringSize(0)), (zt::Messages{"文字サイズ[9.00]mmは基準に適合していません。"}));
    StringDrawing none;
    none.item->GetTableStringSize()->Free();
    none.item->SetStringSizeLimitFlg(true);
    EXPECT_FALSE(none.item->CheckStringSize(none.sized(2.5)));
}

TEST(ZamberCheckString, ForbiddenCodesAndStrings) {
    struct Case {
        const char* name;
        std::function<void(CZamberCheckItemString&)> setUp;
        std::string text;
        const char* message;  // null: no finding
    } cases[] = {
        {"a double-byte range, hits once each in order of appearance",
         [](CZamberCheckItemString& s) { s.GetTableStringCodeORG()->Add("8140-81FF"); }, "A\x81\x45" "B\x81\x42\x81\x42",
         "文字列[A\x81\x45" "B\x81\x42\x81\x42]に禁則文字[\x81\x45,\x81\x42]が含まれています。"},
        {"control characters 00-1F", [](CZamberCheckItemString& s) { s.GetTableStringCodeORG()->Add("00-1F"); }, "a\tb",
         "文字列[a\tb]に禁則文字[\t]が含まれています。"},
        {"0-1F reads as 0 to F", [](CZamberCheckItemString& s) { s.GetTableStringCodeORG()->Add("0-1F"); }, "a\x1a" "b", nullptr},
        {"a range of mixed widths finds nothing", [](CZamberCheckItemString& s) { s.GetTableStringCodeORG()->Add("0080-8140"); },
         "\x81\x40x", nullptr},
        {"a forbidden string counts once",
         [](CZamberCheckItemString& s) { s.GetTableStringCode()->Add("禁止 comment"); }, "禁止と禁止",
         "文字列[禁止と禁止]に禁則文字[禁止]が含まれています。"},
        {"a character and a string, by where they occur",
         [](CZamberCheckItemString& s) {
             s.GetTableStringCode()->Add("AB note");
             s.GetTableStringCodeORG()->Add("20-20");
         },
         "x AB", "文字列[x AB]に禁則文字[ ,AB]が含まれています。"},
        {"an entry without a forbidden text is ignored",
         [](CZamberCheckItemString& s) { s.GetTableStringCode()->Add(" only a comment"); }, "text", nullptr},
        {"no lists", {}, "text", nullptr},
    };
    for (const Case& c : cases) {
        StringDrawing d;
        if (c.setUp) c.setUp(*d.item);
        CZamberElementStrings* t = d.text(0, c.text.c_str());
        EXPECT_EQ(d.item->CheckStringCode(t), c.message == nullptr) << c.name;
        EXPECT_EQ(zt::messages(d.result().GetResultStringCode(0)), c.message ? zt::Messages{c.message} : zt::Messages{})
            << c.name;
    }
}

TEST(ZamberCheckString, FontsFullWidthAndSyllabary) {
    StringDrawing d;
    CZamberAttFont gothic("ＭＳ ゴシック");
    d.item->GetTableFont()->Add(&gothic, nullptr);
    d.item->SetSysType("View");
    EXPECT_TRUE(d.item->CheckFont(d.text(0, "a", d.font("ＭＳ ゴシック"))));
    EXPECT_FALSE(d.item->CheckFont(d.text(0, "a", d.font("ＭＳ 明朝", "明朝体"))));
    d.item->SetSysType("");
    EXPECT_FALSE(d.item->CheckFont(d.text(0, "b", d.font("ＭＳ 明朝", "明朝体"))));
    EXPECT_EQ(zt::messages(d.result().GetResultFont(0)),
              (zt::Messages{"フォント名[ＭＳ 明朝](表示上のフォント:明朝体)は基準に適合していません。",
                            "フォント名[ＭＳ 明朝]は基準に適合していません。"}));

    StringDrawing both;  // the code and the ASCII check record separate findings
    both.item->SetCheckStringCode(true);
    both.item->SetCheckStringAsc(true);
    both.item->GetTableStringCodeORG()->Add("8140-81FF");
    both.item->GetTableStringSizeS()->Add("Ａ");
    both.item->GetTableStringSizeS()->Add("");
    CZamberElementStrings* t = both.text(0, "Ａ\x81\x42");
    EXPECT_FALSE(both.item->Check(t));
    EXPECT_EQ(both.result().GetResultStringCode(0)->GetCount(), 1);
    EXPECT_EQ(zt::messages(both.result().GetResultStringAsc(0)), (zt::Messages{"文字列[Ａ\x81\x42]に全角英数字が含まれています。"}));
    EXPECT_TRUE(both.item->Check(both.text(0, "")));  // an empty text is never checked
    EXPECT_TRUE(both.item->Check(both.element(0)));  // nor is any other element

    StringDrawing syllabary;  // not part of Check; recorded as a string-code finding when called
    syllabary.item->SetCheckStringSyllabary(true);
    syllabary.item->GetTableStringSyllabary()->Add("A1-DF");
    CZamberElementStrings* kana = syllabary.text(0, "ｱｲ");
    EXPECT_TRUE(syllabary.item->Check(kana));
    EXPECT_TRUE(syllabary.result().GetResultStringCode(0)->IsEmpty());
    EXPECT_FALSE(syllabary.item->CheckStringSyllabary(kana));
    EXPECT_EQ(zt::messages(syllabary.result().GetResultStringCode(0)), (zt::Messages{"文字列[ｱｲ]に禁則文字[ｱ,ｲ]が含まれています。"}));
}
