// Tree views: a table of messages with the state and the notifications that follow, hit tests
// and label rectangles, check boxes, custom draw stages, and a tree whose parent destroys it in
// a notification.
#include <testkit/testkit.h>
#include <testkit/uidriver.h>

#include <win32/commctrl.h>
#include <win32/input.h>
#include <win32/timeapi.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace ui = rz::test::ui;

namespace {

std::vector<UINT> g_codes;
std::vector<DWORD> g_stages;
std::function<LRESULT(NMHDR*)> g_answer;

LRESULT parentProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        if (hdr->code == NM_CUSTOMDRAW) {
            g_stages.push_back(reinterpret_cast<NMCUSTOMDRAW*>(lParam)->dwDrawStage);
        } else {
            g_codes.push_back(hdr->code);
        }
        return g_answer ? g_answer(hdr) : 0;
    }
    return DefWindowProc(h, message, wParam, lParam);
}

class TreeView : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASS wc{};
        wc.lpfnWndProc = parentProc;
        wc.lpszClassName = "RzTreeParent";
        RegisterClass(&wc);
    }
    void SetUp() override {
        g_answer = nullptr;
        parent = CreateWindowEx(0, "RzTreeParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                nullptr, nullptr);
        tree = CreateWindowEx(0, WC_TREEVIEW, "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES,
                              0, 0, 200, 150, parent, reinterpret_cast<HMENU>(9), nullptr, nullptr);
        root = add(TVI_ROOT, "検査");
        a = add(root, "図面");
        b = add(root, "写真");
        g_codes.clear();
        g_stages.clear();
    }
    void TearDown() override {
        g_answer = nullptr;
        if (IsWindow(parent)) DestroyWindow(parent);
    }
    HTREEITEM add(HTREEITEM under, const char* text) {
        TVINSERTSTRUCT in{};
        in.hParent = under;
        in.hInsertAfter = TVI_LAST;
        in.item.mask = TVIF_TEXT;
        in.item.pszText = const_cast<LPSTR>(text);
        return reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&in)));
    }
    HTREEITEM next(UINT how, HTREEITEM item = nullptr) {
        return reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
    }
    RECT labelOf(HTREEITEM item) {
        RECT r{};
        std::memcpy(&r, &item, sizeof item);
        EXPECT_TRUE(SendMessage(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)));
        return r;
    }
    HWND parent = nullptr;
    HWND tree = nullptr;
    HTREEITEM root = nullptr, a = nullptr, b = nullptr;
};

TEST_F(TreeView, MessagesChangeStateAndNotifyInOrder) {
    struct Step {
        const char* name;
        std::function<LRESULT()> send;
        LRESULT result;
        std::vector<UINT> codes;
    };
    const Step steps[] = {
        {"expand", [&] { return SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root)); }, TRUE,
         {TVN_ITEMEXPANDING, TVN_ITEMEXPANDED}},
        {"expand again: nothing", [&] { return SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root)); },
         TRUE, {}},
        {"select", [&] { return SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(b)); }, TRUE,
         {TVN_SELCHANGING, TVN_SELCHANGED}},
        {"caret", [&] { return reinterpret_cast<LRESULT>(next(TVGN_CARET)); }, reinterpret_cast<LRESULT>(b), {}},
        {"key up", [&] { return SendMessage(tree, WM_KEYDOWN, VK_UP, 0); }, 0,
         {TVN_KEYDOWN, TVN_SELCHANGING, TVN_SELCHANGED}},
        {"collapse over the selection keeps it", [&] { return SendMessage(tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(root)); },
         TRUE, {TVN_ITEMEXPANDING, TVN_SELCHANGING, TVN_SELCHANGED, TVN_ITEMEXPANDED}},
        {"delete a child", [&] { return SendMessage(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(b)); }, TRUE,
         {TVN_DELETEITEM}},
        {"count", [&] { return SendMessage(tree, TVM_GETCOUNT, 0, 0); }, 2, {}},
    };
    for (const Step& s : steps) {
        g_codes.clear();
        EXPECT_EQ(s.send(), s.result) << s.name;
        EXPECT_EQ(g_codes, s.codes) << s.name;
    }
    EXPECT_EQ(next(TVGN_CARET), root);
}

TEST_F(TreeView, NavigationHitTestsAndLabelRectangles) {
    EXPECT_EQ(next(TVGN_ROOT), root);
    EXPECT_EQ(next(TVGN_CHILD, root), a);
    EXPECT_EQ(next(TVGN_CHILD, TVI_ROOT), root) << "the root's first child is the first top-level item";
    EXPECT_EQ(next(TVGN_CHILD, nullptr), root);
    EXPECT_EQ(next(TVGN_NEXT, a), b);
    EXPECT_EQ(next(TVGN_PREVIOUS, b), a);
    EXPECT_EQ(next(TVGN_PARENT, b), root);
    EXPECT_EQ(next(TVGN_NEXTVISIBLE, root), nullptr);  // collapsed
    RECT hidden{};
    std::memcpy(&hidden, &a, sizeof a);
    EXPECT_FALSE(SendMessage(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&hidden)));
    SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
    EXPECT_EQ(next(TVGN_NEXTVISIBLE, root), a);
    RECT label = labelOf(a);
    EXPECT_GT(label.left, labelOf(root).left);  // one level in
    TVHITTESTINFO hit{POINT{label.left + 3, label.top + 2}, 0, nullptr};
    EXPECT_EQ(SendMessage(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), reinterpret_cast<LRESULT>(a));
    EXPECT_EQ(hit.flags, TVHT_ONITEMLABEL);
    hit.pt = POINT{label.left - 8, label.top + 2};
    SendMessage(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    EXPECT_EQ(hit.flags, TVHT_ONITEMSTATEICON);
    hit.pt = POINT{10, 140};
    EXPECT_EQ(SendMessage(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 0);
    EXPECT_EQ(hit.flags, TVHT_NOWHERE);
}

// A label wider than the tree is reached by scrolling sideways, as the desktop's trees do: the
// range follows the widest shown label and shrinks again when it goes; TVS_NOHSCROLL keeps the
// tree from it.
TEST_F(TreeView, MoreRowsThanFitShowTheVerticalBar) {
    const auto down = [&] {
        SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(tree, SB_VERT, &si);
        return si;
    };
    const auto barShown = [&] { return (GetWindowLong(tree, GWL_STYLE) & WS_VSCROLL) != 0; };
    EXPECT_FALSE(barShown()) << "one row";
    std::vector<HTREEITEM> rows;
    for (int i = 0; i < 20; ++i) rows.push_back(add(a, ("版 " + std::to_string(i)).c_str()));
    EXPECT_FALSE(barShown()) << "the rows under a closed item are not shown";
    SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
    SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(a));
    EXPECT_TRUE(barShown()) << "23 rows in 150 pixels";
    const SCROLLINFO si = down();
    EXPECT_EQ(si.nMax, 22);
    EXPECT_LT(static_cast<int>(si.nPage), 23);
    // the bar takes its width from the client area, and the last row is reached by it
    RECT client;
    GetClientRect(tree, &client);
    EXPECT_LT(client.right, 200);
    SendMessage(tree, WM_VSCROLL, SB_BOTTOM, 0);
    RECT last{};
    std::memcpy(&last, &rows.back(), sizeof rows.back());
    ASSERT_TRUE(SendMessage(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&last)));
    EXPECT_LE(last.bottom, client.bottom) << "the last row whole inside the tree";
    // folded again: nothing to scroll, and the bar goes
    SendMessage(tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(a));
    EXPECT_FALSE(barShown());
}

TEST_F(TreeView, ALabelWiderThanTheTreeScrollsSideways) {
    const auto across = [&](HWND h) {
        SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(h, SB_HORZ, &si);
        return si;
    };
    SCROLLINFO si = across(tree);
    EXPECT_LT(si.nMax, static_cast<int>(si.nPage)) << "short labels: nothing to scroll";
    HTREEITEM wide = add(root, "ボーリング交換用データ (3) ボーリング交換用データ (3)");
    si = across(tree);
    EXPECT_LT(si.nMax, static_cast<int>(si.nPage)) << "a label under a closed item is not shown";
    SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
    si = across(tree);
    const RECT label = labelOf(wide);
    EXPECT_EQ(si.nMax + 1, label.right);
    RECT client;
    GetClientRect(tree, &client);
    EXPECT_EQ(static_cast<int>(si.nPage), client.right);
    EXPECT_GT(label.right, client.right);
    EXPECT_NE(GetWindowLong(tree, GWL_STYLE) & WS_HSCROLL, 0) << "the bar shows";

    // a line to the right moves every label by one indent; the end stops at the widest label
    const RECT before = labelOf(a);
    SendMessage(tree, WM_HSCROLL, SB_LINEDOWN, 0);
    const int indent = static_cast<int>(SendMessage(tree, TVM_GETINDENT, 0, 0));
    EXPECT_EQ(labelOf(a).left, before.left - indent);
    EXPECT_EQ(across(tree).nPos, indent);
    SendMessage(tree, WM_HSCROLL, SB_PAGEDOWN, 0);
    SendMessage(tree, WM_HSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(labelOf(wide).right, client.right) << "the widest label's end at the edge";
    TVHITTESTINFO hit{POINT{labelOf(wide).left + 3, labelOf(wide).top + 2}, 0, nullptr};
    EXPECT_EQ(SendMessage(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), reinterpret_cast<LRESULT>(wide));

    // the wide label renamed short: the range shrinks and the labels come back to their place
    TVITEMA item{};
    item.mask = TVIF_TEXT;
    item.hItem = wide;
    item.pszText = const_cast<LPSTR>("短い");
    SendMessage(tree, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item));
    si = across(tree);
    EXPECT_LT(si.nMax, static_cast<int>(si.nPage));
    EXPECT_EQ(si.nPos, 0);
    EXPECT_EQ(labelOf(a).left, before.left);
    EXPECT_EQ(GetWindowLong(tree, GWL_STYLE) & WS_HSCROLL, 0) << "the bar goes";

    HWND fixed = CreateWindowEx(0, WC_TREEVIEW, "", WS_CHILD | WS_VISIBLE | TVS_NOHSCROLL, 0, 0, 60, 150, parent,
                                reinterpret_cast<HMENU>(10), nullptr, nullptr);
    TVINSERTSTRUCT in{};
    in.hParent = TVI_ROOT;
    in.hInsertAfter = TVI_LAST;
    in.item.mask = TVIF_TEXT;
    in.item.pszText = const_cast<LPSTR>("ボーリング交換用データ (3)");
    SendMessage(fixed, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&in));
    EXPECT_EQ(GetWindowLong(fixed, GWL_STYLE) & WS_HSCROLL, 0) << "no sideways bar";
}

TEST_F(TreeView, CheckBoxesToggleByClickAndSpace) {
    SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
    auto checked = [&](HTREEITEM i) {
        return (SendMessage(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(i), TVIS_STATEIMAGEMASK) >> 12) == 2;
    };
    EXPECT_FALSE(checked(a));
    RECT label = labelOf(a);
    ui::click(tree, POINT{label.left - 8, label.top + 3});
    ui::pumpUntilIdle();
    EXPECT_TRUE(checked(a));
    EXPECT_EQ(next(TVGN_CARET), nullptr);  // the box toggles, it does not select
    ui::click(tree, POINT{label.left + 4, label.top + 3});
    ui::pumpUntilIdle();
    EXPECT_EQ(next(TVGN_CARET), a);
    SendMessage(tree, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_FALSE(checked(a));
    ui::repaint(tree);
    std::vector<rz::rec::Entry> boxes = ui::paintedOfKind(tree, "DrawFrameControl");
    ASSERT_EQ(boxes.size(), 3u) << rz::rec::dump(rz::rec::lastPaint(tree));
    EXPECT_TRUE(ui::paintedText(tree, "図面"));
    char text[5];
    TVITEM item{};
    item.mask = TVIF_TEXT;
    item.hItem = root;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(std::string(text), "検査");
    item.cchTextMax = 4;  // cut whole characters, inside the buffer
    SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(std::string(text), "検");
}

TEST_F(TreeView, CustomDrawStagesFollowTheAnswers) {
    SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
    g_answer = [&](NMHDR* hdr) -> LRESULT {
        if (hdr->code != NM_CUSTOMDRAW) return 0;
        auto* cd = reinterpret_cast<NMTVCUSTOMDRAW*>(hdr);
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
        if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && cd->nmcd.dwItemSpec == reinterpret_cast<ULONG_PTR>(b)) {
            return CDRF_SKIPDEFAULT;
        }
        if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) cd->clrText = RGB(255, 0, 0);
        return CDRF_DODEFAULT;
    };
    g_stages.clear();
    ui::repaint(tree);
    std::vector<DWORD> expected{CDDS_PREPAINT, CDDS_ITEMPREPAINT, CDDS_ITEMPREPAINT, CDDS_ITEMPREPAINT, CDDS_POSTPAINT};
    EXPECT_EQ(g_stages, expected);
    EXPECT_FALSE(ui::paintedText(tree, "写真"));  // skipped
    std::vector<rz::rec::Entry> texts = ui::paintedOfKind(tree, "DrawText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].textColor, RGB(255, 0, 0));
}

TEST_F(TreeView, ParentDestroyingTheTreeInANotification) {
    SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
    g_answer = [&](NMHDR* hdr) -> LRESULT {
        if (hdr->code == TVN_SELCHANGED) DestroyWindow(hdr->hwndFrom);
        return 0;
    };
    RECT label = labelOf(a);
    ui::click(tree, POINT{label.left + 4, label.top + 3});
    ui::pumpUntilIdle();
    EXPECT_FALSE(IsWindow(tree));
}

}  // namespace

namespace {

std::string labelText(HWND tree, HTREEITEM item) {
    char text[64] = {};
    TVITEMA v{};
    v.mask = TVIF_TEXT | TVIF_HANDLE;
    v.hItem = item;
    v.pszText = text;
    v.cchTextMax = sizeof text;
    SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&v));
    return text;
}

// Renaming in place: only with TVS_EDITLABELS; F2 edits the selection; Return keeps the text
// when the parent accepts it, the parent's refusal or Escape leaves the label; the parent may
// refuse the edit at its start; an item deleted while it is edited ends the edit unkept.
TEST_F(TreeView, LabelsAreRenamedInPlace) {
    EXPECT_EQ(SendMessage(tree, TVM_EDITLABEL, 0, reinterpret_cast<LPARAM>(a)), 0);  // not editable
    SetWindowLongPtr(tree, GWL_STYLE, GetWindowLongPtr(tree, GWL_STYLE) | TVS_EDITLABELS);
    bool accept = true, refuseStart = false;
    std::vector<std::string> ended;  // what each end told the parent ("-" when dropped)
    g_answer = [&](NMHDR* hdr) -> LRESULT {
        if (hdr->code == TVN_BEGINLABELEDIT) return refuseStart;
        if (hdr->code != TVN_ENDLABELEDIT) return 0;
        auto* info = reinterpret_cast<NMTVDISPINFOA*>(hdr);
        ended.push_back(info->item.pszText ? info->item.pszText : "-");
        return accept;
    };
    struct Case {
        const char* name;
        UINT endKey;
        bool accept;
        const char* label;  // afterwards
    } cases[] = {{"kept", VK_RETURN, true, "図面2"}, {"refused", VK_RETURN, false, "図面"}, {"dropped", VK_ESCAPE, true, "図面"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVITEMA reset{};
        reset.mask = TVIF_TEXT | TVIF_HANDLE;
        reset.hItem = a;
        reset.pszText = const_cast<LPSTR>("図面");
        SendMessage(tree, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(&reset));
        SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(a));
        accept = c.accept;
        SendMessage(tree, WM_KEYDOWN, VK_F2, 0);
        auto edit = reinterpret_cast<HWND>(SendMessage(tree, TVM_GETEDITCONTROL, 0, 0));
        ASSERT_TRUE(edit);
        EXPECT_EQ(GetFocus(), edit);
        SetWindowText(edit, "図面2");
        SendMessage(edit, WM_KEYDOWN, c.endKey, 0);
        EXPECT_FALSE(IsWindow(edit));
        EXPECT_EQ(SendMessage(tree, TVM_GETEDITCONTROL, 0, 0), 0);
        EXPECT_EQ(labelText(tree, a), c.label);
    }
    EXPECT_EQ(ended, (std::vector<std::string>{"図面2", "図面2", "-"}));

    refuseStart = true;
    EXPECT_EQ(SendMessage(tree, TVM_EDITLABEL, 0, reinterpret_cast<LPARAM>(b)), 0);
    refuseStart = false;
    auto edit = reinterpret_cast<HWND>(SendMessage(tree, TVM_EDITLABEL, 0, reinterpret_cast<LPARAM>(b)));
    ASSERT_TRUE(edit);
    EXPECT_EQ(next(TVGN_CARET), b);  // the edited item is the selection
    SendMessage(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(b));
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(ended.back(), "-");
}

// Characters typed in a run jump to the next shown item whose label starts with them, without
// regard to ASCII case; a longer start narrows from the selection; the same character again steps
// on, round the end; a double-byte character is searched once both its bytes have come; a pause
// (twice the double-click time) starts a new run.
TEST_F(TreeView, TypedCharactersJumpToALabel) {
    HTREEITEM bravo = add(TVI_ROOT, "Bravo");
    HTREEITEM beta = add(TVI_ROOT, "beta");
    HTREEITEM banana = add(TVI_ROOT, "Banana");
    SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(root));
    struct Step {
        char typed;  // 0: a pause
        HTREEITEM to;
    } steps[] = {
        {'b', bravo}, {'E', beta}, {0, beta},                                      // narrowed
        {'b', banana}, {'b', bravo}, {'b', beta}, {0, beta},                       // stepped round
        {'b', banana}, {'a', banana}, {'n', banana}, {'x', banana}, {0, banana},  // no such start
        {'\x8C', banana}, {'\x9F', root},                                          // 検, in CP932
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(++n);
        if (s.typed)
            SendMessage(tree, WM_CHAR, static_cast<unsigned char>(s.typed), 0);
        else
            Sleep(2 * GetDoubleClickTime() + 100);
        EXPECT_EQ(next(TVGN_CARET), s.to);
    }
}

}  // namespace
