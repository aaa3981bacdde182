// The two trees of the settings dialogs: a whole branch expanded, and the first item selected at
// the depth each tree has its first choice.
#include <testkit/testkit.h>

#include "COperatingTree.h"
#include "COutlineTree.h"

#include <map>
#include <string>

namespace {

class DialogTrees : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr));
    }
    void TearDown() override { parent.DestroyWindow(); }
    // 拡張 (設定 (表示, 検査 (詳細)), 空), 管理
    template <class Tree>
    void fill(Tree& tree) {
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 200, 280), &parent, 5));
        item["拡張"] = tree.InsertItem("拡張");
        item["設定"] = tree.InsertItem("設定", item["拡張"]);
        item["表示"] = tree.InsertItem("表示", item["設定"]);
        item["検査"] = tree.InsertItem("検査", item["設定"]);
        item["詳細"] = tree.InsertItem("詳細", item["検査"]);
        item["空"] = tree.InsertItem("空", item["拡張"]);
        item["管理"] = tree.InsertItem("管理");
        item["管理下"] = tree.InsertItem("管理下", item["管理"]);
    }
    template <class Tree>
    std::string expanded(Tree& tree) {
        std::string out;
        for (const char* name : {"拡張", "設定", "検査", "管理"})
            if (tree.GetItemState(item[name], TVIS_EXPANDED) & TVIS_EXPANDED) out += std::string(out.empty() ? "" : " ") + name;
        return out;
    }
    CWnd parent;
    std::map<std::string, HTREEITEM> item;
};

TEST_F(DialogTrees, ExpandAllOpensTheWholeBranchOnly) {
    COperatingTree tree;
    fill(tree);
    tree.expandAll(item["空"]);  // no children: the rest stays closed
    EXPECT_EQ(expanded(tree), "");
    tree.expandAll(item["拡張"]);
    EXPECT_EQ(expanded(tree), "拡張 設定 検査");
    COutlineTree outline;
    item.clear();
    fill(outline);
    outline.expandAll(item["設定"]);
    EXPECT_EQ(expanded(outline), "設定 検査");
    outline.expandAll(nullptr);
}

TEST_F(DialogTrees, FirstItemAtEachTreesDepth) {
    COperatingTree operating;
    operating.selectFirstItem();  // no window yet: nothing happens
    fill(operating);
    operating.selectFirstItem();
    EXPECT_EQ(operating.GetSelectedItem(), item["表示"]);
    operating.DestroyWindow();

    COutlineTree outline;
    fill(outline);
    outline.selectFirstItem();
    EXPECT_EQ(outline.GetSelectedItem(), item["設定"]);
    outline.DeleteItem(item["設定"]);
    outline.DeleteItem(item["空"]);
    outline.SelectItem(nullptr);
    outline.selectFirstItem();  // the first root has no child now
    EXPECT_EQ(outline.GetSelectedItem(), nullptr);
}

}  // namespace
