// The folder bar's model and its observer on the folder-bar control.
#include "TarrowFixture.h"

#include <tarrow/Command.h>
#include <tarrow/Edition.h>
#include <tarrow/OutBarObserver.h>
#include <tarrow/OutBarSubject.h>

#include <outbar/GfxOutBarCtrl.h>

#include <gtest/gtest.h>

using namespace tarrow_test;

namespace {

class OutBars : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "slide", WS_POPUP, 0, 0, 300, 600, nullptr, nullptr));
        ASSERT_TRUE(control.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 500), &parent, 200, 0x1FC));
        observer = new OutBarObserver();
        subject = std::make_unique<OutBarSubject>(product);
        subject->attachObserver(observer);
        observer->setTargetWindow(&control);
        ASSERT_TRUE(subject->initUpdate());
        ASSERT_TRUE(tree.CreateEx(0, nullptr, "tree", WS_CHILD, 0, 0, 1, 1, control.GetSafeHwnd(), nullptr));
    }
    void TearDown() override {
        subject.reset();
        tree.DestroyWindow();
        control.DestroyWindow();
        parent.DestroyWindow();
        TarrowFixture::TearDown();
    }
    // "name+" for an enabled folder, "name-" for a disabled one, "*" after the open one.
    std::vector<std::string> folders() {
        std::vector<std::string> shown;
        for (int i = 0; i < control.GetFolderCount(); ++i) {
            shown.push_back(std::string(control.GetFolderText(i)) + (control.IsFolderEnabled(i) ? "+" : "-") +
                            (control.GetSelFolder() == i ? "*" : ""));
        }
        return shown;
    }
    bool request(unsigned int code, std::initializer_list<std::pair<const char*, Parameter*>> values = {}) {
        CommandParameter bag(COMMAND_TYPE{product, code, 0});
        for (const auto& value : values) bag.setParameter(value.first, value.second);
        return subject->update(&bag);
    }
    bool insertTree(unsigned int index) {
        return request(Command::InsertOutBarFolder, {{"Title", new TParameter<std::string>("検査")},
                                {"ExtraData", new TParameter<DWORD>(0)},
                                {"Enable", new TParameter<bool>(false)},
                                {"CWnd", new TParameter<CWnd*>(&tree)},
                                {"Index", new TParameter<unsigned int>(index)}});
    }

    CWnd parent;
    CWnd tree;
    CGfxOutBarCtrl control;
    OutBarObserver* observer = nullptr;
    std::unique_ptr<OutBarSubject> subject;
};

// Each edition's folders and items, and a second first update that starts them afresh.
TEST_F(OutBars, TheBarStartsWithItsFoldersAndItems) {
    auto items = [this] {
        std::vector<std::string> out;
        for (const auto& item : subject->getItemList()) {
            out.push_back(std::to_string(item.folder) + "/" + std::to_string(item.index) + " " + item.text + " " +
                          std::to_string(item.image) + " " + std::to_string(item.command));
        }
        return out;
    };
    const std::vector<std::string> general = {"0/0 媒体読込 0 24577", "0/1 チェック結果 1 24679",
                                              "1/0 検査資料作成 2 24677", "2/0 目録出力 3 24777",
                                              "2/1 検査結果リスト出力 4 24778"};
    const std::vector<std::string> client = {"0/0 媒体読込 0 24577", "0/1 チェック結果 1 24679",
                                             "1/0 検査結果リスト出力 2 24778"};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        if (pass == 1) {
            ASSERT_TRUE(subject->getFilter()->initUpdate());
        }
        EXPECT_EQ(items(), tarrow::kClientEdition ? client : general);
        EXPECT_EQ(subject->getFolderList().size(), tarrow::kClientEdition ? 2u : 3u);
    }
    const std::vector<std::string> clientFolders = {"媒体読込+*", "出力-"};
    const std::vector<std::string> generalFolders = {"媒体読込+*", "検査資料作成-", "出力-"};
    EXPECT_EQ(folders(), tarrow::kClientEdition ? clientFolders : generalFolders);
    ASSERT_EQ(control.GetItemCount(), 2);
    EXPECT_EQ(std::string(control.GetItemText(1)), "チェック結果");
    EXPECT_EQ(control.GetItemData(1), 0x6067u);
    EXPECT_EQ(control.GetItemImage(1), 1);
    ASSERT_TRUE(observer->setSelFolder(tarrow::kClientEdition ? 1 : 2));
    if (tarrow::kClientEdition) {
        ASSERT_EQ(control.GetItemCount(), 1);
        EXPECT_EQ(std::string(control.GetItemText(0)), "検査結果リスト出力");
        EXPECT_EQ(control.GetItemData(0), 0x60CAu);
        return;
    }
    ASSERT_EQ(control.GetItemCount(), 2);
    EXPECT_EQ(std::string(control.GetItemText(0)), "目録出力");
    EXPECT_EQ(control.GetItemData(0), 0x60C9u);
}

TEST_F(OutBars, TheMediumDecidesWhichFoldersOpen) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "the general edition's three folders; the client's two are above";
    ASSERT_TRUE(insertTree(2));
    EXPECT_EQ(folders(), (std::vector<std::string>{"媒体読込+*", "検査資料作成-", "検査-", "出力-"}));
    EXPECT_EQ(control.GetFolderChild(2), &tree);
    ASSERT_TRUE(observer->setSelFolder(3));
    EXPECT_EQ(std::string(control.GetItemText(1)), "検査結果リスト出力") << "the items moved with their folder";

    EXPECT_TRUE(request(Command::MediaReadComplete));
    EXPECT_EQ(folders(), (std::vector<std::string>{"媒体読込+", "検査資料作成+", "検査+*", "出力+"}));
    EXPECT_TRUE(request(Command::OpenOutBarFolder, {{"Title", new TParameter<std::string>("出力")}}));
    EXPECT_EQ(control.GetSelFolder(), 3);
    CommandParameter unknown(COMMAND_TYPE{product, Command::OpenOutBarFolder, 0});
    unknown.setParameter("Title", new TParameter<std::string>("無い"));
    EXPECT_FALSE(observer->update(&unknown));
    EXPECT_EQ(control.GetSelFolder(), 3) << "an unknown title keeps the open folder";

    EXPECT_TRUE(request(MenuCommand::FileClose));
    EXPECT_EQ(folders(), (std::vector<std::string>{"媒体読込+*", "検査資料作成-", "検査-", "出力-"}));
    EXPECT_TRUE(request(MenuCommand::InspectionMake));
    EXPECT_EQ(folders(), (std::vector<std::string>{"媒体読込+", "検査資料作成+", "検査+*", "出力+"}));
    EXPECT_FALSE(request(Command::Guidance)) << "not the folder bar's";
    CommandParameter other(COMMAND_TYPE{product, Command::Guidance, 0});
    EXPECT_FALSE(observer->update(&other));
}

TEST_F(OutBars, AnInsertionNeedsEveryKeyAndAppendsPastTheEnd) {
    if (tarrow::kClientEdition) GTEST_SKIP() << "counts the general edition's three folders";
    EXPECT_TRUE(insertTree(9));
    EXPECT_EQ(folders().back(), "検査-");
    EXPECT_EQ(subject->getFolderList().back().name, "検査");
    for (const char* missing : {"Title", "ExtraData", "Enable", "CWnd", "Index"}) {
        CommandParameter bag(COMMAND_TYPE{product, Command::InsertOutBarFolder, 0});
        if (std::string(missing) != "Title") bag.setParameter("Title", new TParameter<std::string>("x"));
        if (std::string(missing) != "ExtraData") bag.setParameter("ExtraData", new TParameter<DWORD>(0));
        if (std::string(missing) != "Enable") bag.setParameter("Enable", new TParameter<bool>(true));
        if (std::string(missing) != "CWnd") bag.setParameter("CWnd", new TParameter<CWnd*>(nullptr));
        if (std::string(missing) != "Index") bag.setParameter("Index", new TParameter<unsigned int>(0));
        EXPECT_FALSE(subject->update(&bag)) << missing;
    }
    EXPECT_EQ(folders().size(), 4u) << "nothing inserted";
    EXPECT_EQ(subject->getFolderList().size(), 4u);
    EXPECT_FALSE(subject->setFolderEnable(4, true));
    EXPECT_FALSE(subject->setFolderEnable(-1, true));
}

TEST_F(OutBars, TwoFoldersOfOneNameOpenTheFirst) {
    ASSERT_TRUE(insertTree(1));
    ASSERT_TRUE(insertTree(3));
    EXPECT_TRUE(observer->setSelFolder(std::string("検査")));
    EXPECT_EQ(control.GetSelFolder(), 1);
}

}  // namespace
