// The checkers' message step on the mini guideline's error-message master: found, missing and
// unreadable, the cache, and formatting only where the text's conversions fit the values.
#include "MiniGuideline.h"

#include <moldo/CheckMessage.h>
#include <moldo/RulesFactoryImpl.h>

#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <brume/StringUtil.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/RorozNumbers.h>
#include <win32/path.h>

#include <string>

using namespace moldo_test;

namespace {

class MoldoCheckMessage : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CheckMessage::clearCache();
    }
};

}  // namespace

TEST_F(MoldoCheckMessage, TextsOfACategoryAndNumber) {
    CheckMessage::Text text = CheckMessage::find("共通チェック", "2");
    EXPECT_EQ(text.status, CheckMessage::FOUND);
    EXPECT_EQ(text.text, "データ長（%d バイト）を超えています。");
    EXPECT_EQ(CheckMessage::find("PDFチェック", "3").display, "1");
    EXPECT_EQ(CheckMessage::find("PDFチェック", "2").display, "");

    text = CheckMessage::find("共通チェック", "99");
    EXPECT_EQ(text.status, CheckMessage::NO_RECORD);
    EXPECT_TRUE(text.masterReadable());
    EXPECT_EQ(text.text, "");

    // Another master 7 of the product replaces the cached texts; this one has no records.
    const std::string path = rz::join(masterFolder, "CONF/EMPTY.XML");
    rz::test::writeFile(path, "<?xml version=\"1.0\"?><ErrMsgMaster><items/></ErrMsgMaster>");
    auto* empty = new IMaster(MASTER_TYPE{product, MASTER_CHECK_MESSAGE});
    ASSERT_TRUE(empty->load(path, true));
    commonMasters->setMasterType(7, empty);
    text = CheckMessage::find("共通チェック", "2");
    EXPECT_EQ(text.status, CheckMessage::NO_MASTER_DATA);
    EXPECT_FALSE(text.masterReadable());

    CoreMain::getInstance()->appendManager(commonMasters->getType(), nullptr);
    EXPECT_THROW(CheckMessage::find("共通チェック", "2"), BrumeException);
    CoreMain::getInstance()->appendManager(commonMasters->getType(), commonMasters);
}

TEST_F(MoldoCheckMessage, TheCacheIsClearedWhenTheRulesFactoryReinitialises) {
    const std::string path = rz::join(masterFolder, "CONF/ERRMSG.XML");
    EXPECT_EQ(CheckMessage::find("命名チェック", "4").text, "命名規則の固定部分と合いません。");
    IMaster* master = commonMasters->getMaster(MASTER_TYPE{product, MASTER_CHECK_MESSAGE});
    ASSERT_NE(master, nullptr);
    // The master reloaded in place with other words: the cache answers until it is cleared.
    const std::string edited = replaceAll(rz::test::readFile(path), std::string("命名規則の固定部分と合いません。"),
                                          std::string("固定部分が違います。"));
    rz::test::writeFile(path, edited);
    ASSERT_TRUE(master->load(path, true));
    EXPECT_EQ(CheckMessage::find("命名チェック", "4").text, "命名規則の固定部分と合いません。");
    rules->reInitialize();
    EXPECT_EQ(CheckMessage::find("命名チェック", "4").text, "固定部分が違います。");
}

TEST_F(MoldoCheckMessage, TextsAreFormattedOnlyWhereTheirConversionsFitTheValues) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
        bool warns;
    };
    const Case cases[] = {
        {"one number", "%d 桁の整数", "4 桁の整数", false},
        {"two numbers", "%d 文字以上 %d 文字以下", "4 文字以上 12 文字以下", false},
        {"fewer conversions", "%d 桁", "4 桁", false},
        {"none", "通し番号がありません。", "通し番号がありません。", false},
        {"percent sign", "100%% です %d", "100% です 4", false},
        {"width and flags", "[%-3d][%03d]", "[4  ][012]", false},
        {"length modifier", "%ld 桁", "4 桁", false},
        {"text where a number stands", "%s 桁", "%s 桁", true},
        {"more conversions than values", "%d %d %d", "%d %d %d", true},
        {"width from a value", "%*d", "%*d", true},
        {"writes memory", "%n", "%n", true},
        {"trailing percent", "100%", "100%", true},
    };
    for (const Case& c : cases) {
        const size_t warnings = logLinesWith("検査メッセージの書式").size();
        EXPECT_EQ(CheckMessage::format(c.text, {4, 12u}), c.expected) << c.name;
        EXPECT_EQ(logLinesWith("検査メッセージの書式").size(), warnings + (c.warns ? 1 : 0)) << c.name;
    }
    EXPECT_EQ(CheckMessage::format("%s と %s は組にして", {"A", std::string("B")}), "A と B は組にして");
    EXPECT_EQ(CheckMessage::format("%s に %d 件", {"定義元", 3}), "定義元 に 3 件");
    EXPECT_EQ(CheckMessage::format("%d", {"文字"}), "%d");
    // A text that did not fit warns once.
    const size_t warnings = logLinesWith("検査メッセージの書式").size();
    CheckMessage::format("%d", {"文字"});
    EXPECT_EQ(logLinesWith("検査メッセージの書式").size(), warnings);
}
