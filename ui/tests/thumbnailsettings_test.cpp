// The thumbnail settings' model on a small delivery (support/FileListModel.h): the items offered
// for an object's kind in the colour of whether they are required, stopping at an unknown
// requirement; the items shown, taken from the rule pack's master for that kind only; and the
// additions and removals of the dialog.
#include "support/FileListModel.h"

#include <tarrow/Command.h>
#include <tarrow/ThumNailSettingObserver.h>
#include <tarrow/ThumNailSettingSubject.h>

#include <filesystem>

#include <gtest/gtest.h>

using namespace tarrow_test;

namespace {

const char* const kRequiredSchema =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<SCHEMAMST>\r\n<NAME>T.DTD</NAME>\r\n"
    "<example><項目><項目名/><データ型/><基準項目/><属性/><入力必須/><入力方式/><セクション/></項目></example>\r\n"
    "<項目><項目名>任意</項目名><データ型>1</データ型><入力必須>0</入力必須><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>必須</項目名><データ型>1</データ型><入力必須>1</入力必須><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>型なし</項目名><データ型></データ型><入力必須>1</入力必須><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>条件つき</項目名><データ型>2</データ型><入力必須>2</入力必須><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>不明</項目名><データ型>1</データ型><入力必須>3</入力必須><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>後</項目名><データ型>1</データ型><入力必須>0</入力必須><セクション>2</セクション></項目>\r\n"
    "</SCHEMAMST>\r\n";

const char* const kShownItems =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<ThumbItems>\r\n"
    "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>\r\n"
    "<masteritem><対象>必須</対象><条件>1204</条件><データ/><表示/></masteritem>\r\n"
    "<masteritem><対象>他の種類</対象><条件>1203</条件><データ/><表示/></masteritem>\r\n"
    "<masteritem><対象>任意</対象><条件>1204</条件><データ/><表示/></masteritem>\r\n"
    "</ThumbItems>\r\n";

class ThumbnailSettings : public FileListModel {};

TEST_F(ThumbnailSettings, OfferedItemsStopAtAnUnknownRequirementAndShownOnesAreThoseOfTheKind) {
    rz::test::writeFile(rz::join(folder, "SCHEMA.XML"), kRequiredSchema);
    ASSERT_TRUE(schema->load(rz::join(folder, "SCHEMA.XML"), true));
    rules->rule.masters[MASTER_THUMBNAIL_ITEM] = master(MASTER_THUMBNAIL_ITEM, "THUMB.XML", kShownItems);
    const std::map<std::string, std::string> values{{"任意", "a"}};
    IRoroz* file = make(1204, ROLE_REALFILE | ROLE_XMLDATA, "A.PDF", &values);

    ThumNailSettingSubject subject(product);
    EXPECT_EQ(subject.getImageSize(), 1) << "中 at the start";
    subject.setObjectID(file->getID());
    EXPECT_EQ(subject.getRorozID(), 1204u);
    EXPECT_FALSE(subject.loadAvailableItems()) << "入力必須 3";
    EXPECT_EQ(subject.getAvailableItems(),
              (ThumNailSettingSubject::AVAILABLE_LIST{{"任意", 0x000000}, {"必須", 0x0000FF}, {"条件つき", 0xFF0000}}));
    ASSERT_TRUE(subject.loadDisplayItems());
    EXPECT_EQ(subject.getDisplayItems(), (ThumNailSettingSubject::ITEM_LIST{"必須", "任意"}));

    // the dialog's additions and removals; no common master here: at most four
    std::unique_ptr<SubjectFilter> filter(new ThumNailSettingSubjectFilter(&subject));
    auto change = [&](unsigned int id, const std::string& name) {
        CommandParameter p(COMMAND_TYPE{product, id, 0});
        p.setParameter("GeneralStr", new TParameter<std::string>(name));
        p.setParameter("GeneralInt", new TParameter<int>(1));
        return filter->get(&p);
    };
    EXPECT_FALSE(change(Command::ThumbnailAddItem, "任意")) << "shown already";
    EXPECT_TRUE(change(Command::ThumbnailAddItem, "条件つき"));
    EXPECT_TRUE(subject.canAddDisplayItem());
    EXPECT_TRUE(change(Command::ThumbnailAddItem, "後"));
    EXPECT_FALSE(subject.canAddDisplayItem()) << "four shown";
    EXPECT_TRUE(change(Command::ThumbnailRemoveItem, "必須"));
    EXPECT_EQ(subject.getDisplayItems(), (ThumNailSettingSubject::ITEM_LIST{"任意", "条件つき", "後"}));
    CommandParameter small(COMMAND_TYPE{product, Command::ThumbnailSizeSmall, 0});
    EXPECT_TRUE(filter->get(&small));
    EXPECT_EQ(subject.getImageSize(), 2);
    EXPECT_FALSE(filter->get(nullptr));
}

// Saving a kind's settings without its item master, or with a folder where its file was (so the
// master can be neither read again nor written), saves nothing, answers false, logs it with the
// master's path and leaves the master loaded as it was.
TEST_F(ThumbnailSettings, ASaveWithoutAWritableItemMasterFailsAndIsLogged) {
    IRoroz* file = make(1204, ROLE_REALFILE | ROLE_XMLDATA, "A.PDF");
    const std::string path = rz::join(folder, "THUMB.XML");
    struct Case {
        const char* name;
        bool master;
        const char* logs;
    } cases[] = {
        {"no item master", false, "サムネール表示設定を保存できませんでした。"},
        {"a folder in its place", true, "THUMB.XML"},
    };
    for (const Case& c : cases) {
        if (c.master) {
            rules->rule.masters[MASTER_THUMBNAIL_ITEM] = master(MASTER_THUMBNAIL_ITEM, "THUMB.XML", kShownItems);
            std::filesystem::remove(path);
            std::filesystem::create_directories(path + "/kept");
        } else {
            rules->rule.masters.erase(MASTER_THUMBNAIL_ITEM);
        }
        ThumNailSettingSubject subject(product);
        subject.setObjectID(file->getID());
        auto* observer = new ThumNailSettingObserver;
        subject.attachObserver(observer);
        EXPECT_FALSE(observer->saveSettings()) << c.name;
        EXPECT_TRUE(logged(c.logs)) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(path + "/kept")) << "nothing written over it";
    IMaster* items = rules->rule.masters[MASTER_THUMBNAIL_ITEM];
    EXPECT_EQ(items->getPath(), path) << "the master as it was";
    EXPECT_TRUE(items->isLoad());
}

}  // namespace
