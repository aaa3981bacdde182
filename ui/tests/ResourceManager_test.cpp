// The resource manager with Tarrow's registrations: the menu bar's seven entries and the context
// menus built from the templates, a second module's templates merged into them, strings found in
// the resource modules, and the tool bars made through the libraries' "createToolBar".
#include "TarrowFixture.h"
#include "support/FrameBars.h"

#include <tarrow/AppDefaultController.h>
#include <tarrow/Command.h>
#include <tarrow/CustumToolBar.h>
#include <tarrow/DataCheckResultController.h>
#if TARROW_CLIENT_EDITION
#include <tarrow/DrawFileTypeChoiceController.h>
#endif
#include <tarrow/DrawingsMakerController.h>
#include <tarrow/ExtSettingController.h>
#include <tarrow/Edition.h>
#include <tarrow/InspectionMakeController.h>
#include <tarrow/InspectionOutputController.h>
#include <tarrow/InspectionShowController.h>
#include <tarrow/MediaReadController.h>
#include <tarrow/ReferenceController.h>
#include <tarrow/SchemaMstController.h>
#include <tarrow/SettingEnvmstController.h>
#include <tarrow/TableOutputController.h>
#include <tarrow/TarrowExtension.h>
#include <tarrow/ToolBarCreater.h>
#include <tarrow/WebMapController.h>

#include <fennix/ControllerManager.h>

#include <mfc/frame.h>
#include <mfc/imagelist.h>
#include <mfc/rebar.h>
#include <mfc/toolbar.h>
#include <mfc/winapp.h>
#include <win32/commctrl.h>
#include <win32/wingdi.h>

using namespace tarrow_test;

extern "C" IExtension* getExtension();
// The entry that the resource manager finds by name in a library, declared here so that tests can
// also call it directly. A bar obtained this way belongs to the caller, which destroys its window
// and deletes it. The answer is null for a type and kind that the library does not make.
extern "C" CWnd* createToolBar(unsigned int type, unsigned int kind, CWnd* parent, Subject* subject);

namespace {

// The steps of load that the resource manager's tests need on their own.
class SteppedExtension : public TarrowExtension {
public:
    using TarrowExtension::registerController;
    using TarrowExtension::registerMenuTemplate;
    using TarrowExtension::registerToolBarInfo;
    using TarrowExtension::registerImageListInfo;
};

// Tarrow's own library, as opposed to RzThisModule(), the test program, which plays the second
// module in these tests.
HMODULE tarrowModule() {
    return getExtension()->getModuleHandle();
}

std::string itemText(HMENU menu, int position) {
    // Room for 256 characters and the end mark. The buffer starts zeroed, so an item without text,
    // or a position that does not exist, gives an empty string. Reading by position also reaches
    // popups, which have no command number.
    char text[257] = {};
    GetMenuString(menu, static_cast<UINT>(position), text, sizeof(text), MF_BYPOSITION);
    return text;
}

// The popup's items: "number text", "-" for a separator.
std::vector<std::string> items(HMENU popup) {
    std::vector<std::string> out;
    // A null popup has an item count of -1, so the loop does not run and the result is empty: a
    // missing menu shows up as a failed comparison, not a crash.
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        // Meant for popups of plain items and separators. For an item that opens a submenu,
        // GetMenuState returns the submenu's item count in the high byte, where the separator flag
        // also lies.
        if (GetMenuState(popup, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) {
            out.push_back("-");
        } else {
            out.push_back(std::to_string(GetMenuItemID(popup, i)) + " " + itemText(popup, i));
        }
    }
    return out;
}

std::vector<std::string> captions(HMENU bar) {
    std::vector<std::string> out;
    for (int i = 0; i < GetMenuItemCount(bar); ++i) out.push_back(itemText(bar, i));
    return out;
}

// Separators are kept as empty texts, so an index into the result is also the button's index on
// the bar.
std::vector<std::string> buttonTexts(CToolBar& bar) {
    std::vector<std::string> out;
    for (int i = 0; i < bar.GetCount(); ++i) out.push_back(static_cast<const char*>(bar.GetButtonText(i)));
    return out;
}

std::vector<int> checkButtons(CToolBar& bar) {
    std::vector<int> out;
    for (int i = 0; i < bar.GetCount(); ++i)
        if ((bar.GetButtonStyle(i) & 0xFFFF) & TBSTYLE_CHECK) out.push_back(i);
    return out;
}

LONG fontHeight(CWnd& wnd) {
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(wnd.SendMessage(WM_GETFONT));
    // 0 stands for a bar that was never given a font, which lets one comparison tell both cases
    // apart.
    if (font == nullptr) return 0;
    LOGFONT logFont{};
    GetObject(font, sizeof(logFont), &logFont);
    return logFont.lfHeight;
}

}  // namespace

// Gives the resource manager a main frame to furnish. Nothing is registered in SetUp: each test
// calls the registration steps it needs on extension, so it can also look at the manager before
// them.
class TarrowResources : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->LoadFrame(100, WS_OVERLAPPEDWINDOW));
        app.m_pMainWnd = frame;
    }
    void TearDown() override {
        // Cleared before the frame goes, so the application never points at a destroyed window.
        // The frame was made with new and, as an MFC frame window, deletes itself on
        // DestroyWindow.
        app.m_pMainWnd = nullptr;
        frame->DestroyWindow();
        TarrowFixture::TearDown();
    }

    CWinApp app{"TarrowResources"};
    CFrameWnd* frame = nullptr;
    SteppedExtension extension;
};

namespace {

// Each edition's menu bar; the client's holds five menus though its library keeps the settings
// and tools menus too.
struct MenuBarOf {
    // Asked for in this order, which gives the order on the bar. There may be more domains than
    // captions, as a domain with nothing to show adds no popup; captions and items run in
    // parallel.
    std::vector<unsigned int> domains;
    std::vector<std::string> captions;
    std::vector<std::vector<std::string>> items;
};

const MenuBarOf& menuBarOfThisEdition() {
    // Item numbers follow their domain's: 0x6000 is 24576 and its first item is 24577. The
    // separators that end the tools and help menus are expected here because getSubDomainMenu
    // leaves them in; createResouce, tested further down, takes them off.
    static const MenuBarOf general{
        {0x6000u, 0x6064u, 0x60C8u, 0x612Cu, 0x6190u, 0x61F4u, 0x6258u},
        {"ファイル(&F)", "検査(&C)", "出力(&O)", "設定(&S)", "ツール(&T)", "ウィンドウ(&W)", "ヘルプ(&H)"},
        {
            {"24577 媒体読込(&O)", "24578 閉じる(&C)", "24579 終了(&X)"},
            {"24677 検査資料作成(&M)", "-", "24678 検査表示(&V)", "24679 チェック結果表示(&R)", "24680 検索(&F)",
             "24682 検索解除(&O)", "-", "24681 最新の情報に更新(&N)"},
            {"24777 目録(&I)", "24778 検査結果(&L)"},
            {"24877 環境設定(&F)", "24878 拡張子設定(&E)", "24879 管理項目設定(&M)"},
            {"25009 登録システム起動(&R)", "25001 発注図書作成(&D)", "-"},
            {"57651 並べて表示(&T)", "57650 重ねて表示(&C)", "25077 すべて閉じる(&L)"},
            {"25177 ヘルプ(&H)", "-", "25179 バージョン情報(&A)", "-"},
        }};
    // Eight domains give five popups: 0x612C, 0x6190 and 0x62BC are asked for like the others and
    // add nothing to the bar.
    static const MenuBarOf client{
        {0x6000u, 0x6064u, 0x60C8u, 0x612Cu, 0x6190u, 0x62BCu, 0x61F4u, 0x6258u},
        {"ファイル(&F)", "検査(&C)", "出力(&O)", "ウィンドウ(&W)", "ヘルプ(&H)"},
        {
            {"24577 媒体読込(&O)", "24578 閉じる(&C)", "24579 終了(&X)"},
            {"24679 チェック結果表示(&R)"},
            {"24778 検査結果(&L)"},
            {"57651 並べて表示(&T)", "57650 重ねて表示(&C)", "25077 すべて閉じる(&L)"},
            {"25179 バージョン情報(&A)"},
        }};
    return tarrow::kClientEdition ? client : general;
}

}  // namespace

TEST_F(TarrowResources, MenuBarHasTheEditionsEntriesWithTheirItems) {
    ASSERT_TRUE(extension.registerMenuTemplate());
    HMENU bar = CreateMenu();
    const MenuBarOf& expected = menuBarOfThisEdition();
    for (unsigned int domain : expected.domains) {
        // Each call adds to the same bar and returns it, including for the domains that contribute
        // no popup.
        EXPECT_EQ(resources->getSubDomainMenu(domain, bar, false), bar);
    }
    EXPECT_EQ(captions(bar), expected.captions);
    for (size_t i = 0; i < expected.items.size(); ++i)
        EXPECT_EQ(items(GetSubMenu(bar, static_cast<int>(i))), expected.items[i]) << i;
    EXPECT_NE(resources->getMenuItemID(MenuCommand::InspectionDomain), 0u);
    EXPECT_EQ(resources->getMenuItemID(0x6500), 0u);  // no domain. lint-ids: specified data
    // Domain 0 is refused with null, unlike a number that merely has no template, which returns
    // the bar untouched in the next check.
    EXPECT_EQ(resources->getSubDomainMenu(0, bar, false), nullptr);
    EXPECT_EQ(resources->getSubDomainMenu(MenuCommand::MediaRead, bar, false), bar)
        << "no template: the menu unchanged";
    EXPECT_EQ(GetMenuItemCount(bar), static_cast<int>(expected.captions.size()));
    // The bar was never attached to a window, so nothing else frees it; destroying it takes its
    // popups along.
    DestroyMenu(bar);
}

TEST_F(TarrowResources, ContextMenusAndASecondModulesTemplates) {
    ASSERT_TRUE(extension.registerMenuTemplate());
    // Each getMenu call builds a new menu, which the caller destroys. That is why the test fetches
    // it again after each change to the registrations instead of looking at the old handle.
    HMENU preview = resources->getMenu(0x7004);
    ASSERT_NE(preview, nullptr) << "built from resource 162";
    EXPECT_EQ(captions(preview), std::vector<std::string>{"_PREVIEW_"});
    EXPECT_EQ(items(GetSubMenu(preview, 0)), (std::vector<std::string>{"40059 クリップボードへコピー", "-", "40060 キャンセル"}));
    DestroyMenu(preview);

    // the same id and resource number from another module: its items follow the first's
    const HMODULE second = RzThisModule();
    // A registration is told apart by its module as well as by its ID and template number, so this
    // one is added beside Tarrow's and does not replace it.
    ASSERT_TRUE(resources->setMenu(0x7004, 162, second));
    preview = resources->getMenu(0x7004);
    EXPECT_EQ(items(GetSubMenu(preview, 0)), (std::vector<std::string>{"40059 クリップボードへコピー", "-",
                                                                       "40060 キャンセル", "40201 追加一", "40202 追加二"}));
    DestroyMenu(preview);

    // For the menu bar too, two templates of one domain give a single popup: the second module's
    // item lands after the first's three and no second caption appears.
    ASSERT_TRUE(resources->setMenu(MenuCommand::FileDomain, MenuCommand::FileDomain, second));
    HMENU bar = CreateMenu();
    resources->getSubDomainMenu(MenuCommand::FileDomain, bar, false);
    EXPECT_EQ(captions(bar), std::vector<std::string>{"ファイル(&F)"}) << "merged into the first popup";
    EXPECT_EQ(items(GetSubMenu(bar, 0)),
              (std::vector<std::string>{"24577 媒体読込(&O)", "24578 閉じる(&C)", "24579 終了(&X)", "24590 追加(&A)"}));
    DestroyMenu(bar);

    // Collects the templates of the whole 0x7000 domain into one menu, one popup for each, where
    // getMenu(0x7004) returns only its own.
    HMENU contexts = resources->getDomainMenu(0x7000);
    ASSERT_NE(contexts, nullptr);
    EXPECT_EQ(captions(contexts), (std::vector<std::string>{"_FILELIST_", "_PREVIEW_", "_CONVERT_"}));
    EXPECT_EQ(items(GetSubMenu(contexts, 2)), std::vector<std::string>{"41294 プレビュー変換中止"});
    DestroyMenu(contexts);
    EXPECT_EQ(resources->getDomainMenu(0x8000), nullptr);  // no domain. lint-ids: specified data
    EXPECT_EQ(resources->getDomainMenu(0u), nullptr);

    EXPECT_FALSE(resources->eraseMenu(0x7005, 0x7005, second)) << "never registered by that module";
    // Takes away only the second module's part: of the five items, the two it had added go and
    // Tarrow's three stay.
    EXPECT_TRUE(resources->eraseMenu(0x7004, 162, second));
    preview = resources->getMenu(0x7004);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(preview, 0)), 3);
    DestroyMenu(preview);
    EXPECT_EQ(resources->getMenu(0x7001), nullptr);
}

TEST_F(TarrowResources, TemplatesThatDoNotLoadAreSkipped) {
    // Registration does not look for the template, so a number that the module lacks is accepted
    // here. The lack shows only when a menu is built, and then it must not stop the valid template
    // registered after it.
    ASSERT_TRUE(resources->setMenu(MenuCommand::FileDomain, 999, tarrowModule()));
    ASSERT_TRUE(resources->setMenu(MenuCommand::FileDomain, MenuCommand::FileDomain, tarrowModule()));
    HMENU bar = CreateMenu();
    resources->getSubDomainMenu(MenuCommand::FileDomain, bar, false);
    EXPECT_EQ(captions(bar), std::vector<std::string>{"ファイル(&F)"});
    DestroyMenu(bar);
    HMENU menu = resources->getMenu(MenuCommand::FileDomain);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu, 0)), 3);
    DestroyMenu(menu);
    // A CMenu with no menu handle attached. Unlike a missing template this is a caller's error,
    // and it is thrown, not skipped.
    CMenu empty;
    EXPECT_THROW(resources->getSubDomainMenu(MenuCommand::FileDomain, &empty, false), FennixException);
}

TEST_F(TarrowResources, StringsComeFromTheFirstModuleThatHasThem) {
    // Nothing is registered yet, so there is no module to search and the answer is an empty
    // string.
    EXPECT_EQ(resources->getStringResource(MenuCommand::Reference), "");
    EXPECT_TRUE(resources->setResourceModule(RzThisModule()));
    // A module is searched once however often it is offered; the second offer is refused and
    // leaves the order alone.
    EXPECT_FALSE(resources->setResourceModule(RzThisModule()));
    EXPECT_EQ(resources->getStringResource(MenuCommand::Reference), "別の検索です\n別の検索");
    // Registering the templates also puts Tarrow's module among those searched for strings. It
    // comes after the test program, so a string that both have is still the test program's, while
    // WindowAllClose is found only in Tarrow's.
    ASSERT_TRUE(extension.registerMenuTemplate());
    EXPECT_EQ(resources->getHandleByResourceID(MenuCommand::Reference), RzThisModule()) << "registered first";
    EXPECT_EQ(resources->getHandleByResourceID(MenuCommand::WindowAllClose), tarrowModule());
    EXPECT_EQ(resources->getStringResource(MenuCommand::WindowAllClose), "ウィンドウをすべて閉じます\nすべて閉じる");
    // With no module holding the ID the handle is null and the text empty; neither call throws.
    EXPECT_EQ(resources->getHandleByResourceID(9999), nullptr);
    EXPECT_EQ(resources->getStringResource(9999), "");
}

TEST_F(TarrowResources, ToolBarsOfTheDispatchTable) {
    // One row for each bar of an edition: checks lists the positions of the buttons that stay
    // pressed, and the two widths bound each button that has a text. In the row for type 4, kind
    // 4, positions 1, 7 and 8 are the red pen, the XML attributes and the related view.
    struct Case {
        unsigned int type, kind;
        std::vector<std::string> texts;
        std::vector<int> checks;
        LONG minWidth, maxWidth;
        tarrow::Editions editions;
    } all[] = {
        {0, 128, {"媒体読込", "検査表示", "チェック結果", "検索", "検索解除", "地図表示", "", "発注図書作成", "", "ヘルプ"}, {}, 10, 90, tarrow::General},
        {0, 128, {"媒体読込", "チェック結果"}, {}, 10, 90, tarrow::Client},
        {1, 1, {"印刷", "詳細一覧", "サムネール", "コピー", "プレビュー", "APP起動", "表示設定", "付箋", "関連表示"}, {}, 10, 65, tarrow::General},
        {1, 1, {"印刷", "APP起動", "関連表示"}, {}, 10, 65, tarrow::Client},
        {2, 2, {"出力"}, {}, 50, 65, tarrow::General},
        {2, 2, {"印刷", "出力"}, {}, 50, 65, tarrow::Client},
        {3, 3, {"XML表示", "スタイルシート表示", "付箋", "印刷", ""}, {}, 10, 100, tarrow::General},
        {3, 3, {"XML表示", "スタイルシート表示", "印刷"}, {}, 10, 100, tarrow::Client},
        {4, 4, {"印刷", "朱書き", "コピー", "APP起動", "詳細一覧", "戻る", "次へ", "XML属性", "関連表示", "上位ファイル", "下位ファイル"}, {1, 7, 8}, 50, 80, tarrow::BothEditions},
        {4, 5, {"範囲拡大", "拡大", "縮小", "全体表示", "等倍表示", "朱書きクリア", "朱書き保存", "前ページ", "次ページ"}, {0}, 50, 80, tarrow::BothEditions},
    };
    std::vector<Case> cases;
    for (const Case& c : all) {
        // Type 0, kind 128 and its like appear twice, once for each edition. Only the rows of the
        // edition being built are kept, as its library makes just one of the two.
        if (tarrow::inThisEdition(c.editions)) cases.push_back(c);
    }
    for (const Case& c : cases) {
        // Called straight at the library's export, without the resource manager, so no
        // registration is needed. The bar has no subject.
        auto* bar = dynamic_cast<CToolBar*>(createToolBar(c.type, c.kind, frame, nullptr));
        ASSERT_NE(bar, nullptr) << c.type << "," << c.kind;
        EXPECT_TRUE(bar->IsKindOf(RUNTIME_CLASS(CustumToolBar)));
        EXPECT_EQ(buttonTexts(*bar), c.texts) << c.type << "," << c.kind;
        EXPECT_EQ(checkButtons(*bar), c.checks) << c.type << "," << c.kind;
        // The texts were compared above, but EXPECT_EQ does not stop the test: a bar with more
        // buttons than its row has texts would index past the vector here.
        for (int i = 0; i < bar->GetCount(); ++i) {
            if (c.texts[static_cast<size_t>(i)].empty()) continue;  // separators and the check box's place
            RECT item{};
            bar->GetItemRect(i, &item);
            EXPECT_GE(item.right - item.left, c.minWidth) << c.type << "," << c.kind << " button " << i;
            EXPECT_LE(item.right - item.left, c.maxWidth) << c.type << "," << c.kind << " button " << i;
        }
        // Compared with the whole mask, so both styles must be set; a test for non-zero would pass
        // with only one of them.
        EXPECT_EQ(bar->GetBarStyle() & (CBRS_TOOLTIPS | CBRS_FLYBY), static_cast<DWORD>(CBRS_TOOLTIPS | CBRS_FLYBY));
        EXPECT_EQ(c.type == 3, bar->IsKindOf(RUNTIME_CLASS(XmlPreviewToolBar)));
        if (auto* preview = dynamic_cast<XmlPreviewToolBar*>(bar); preview != nullptr && tarrow::kClientEdition) {
            EXPECT_EQ(preview->getCheckBox().GetSafeHwnd(), nullptr) << "the client's bar has no check box";
            // The call answers true in the client's edition as well, so the return value does not
            // tell whether a check box exists. Only the window handle does.
            EXPECT_TRUE(preview->createCheckBox("検査 済", nullptr)) << "asking for one adds nothing";
            EXPECT_EQ(preview->getCheckBox().GetSafeHwnd(), nullptr);
        } else if (preview != nullptr) {
            // the check box takes the place of the last button
            CWnd& box = preview->getCheckBox();
            ASSERT_NE(box.GetSafeHwnd(), nullptr);
            EXPECT_EQ(box.GetDlgCtrlID(), 40039);
            CString text;
            box.GetWindowText(text);
            EXPECT_EQ(std::string(text), "検査 済");
            RECT placed{};
            box.GetWindowRect(&placed);
            EXPECT_EQ(placed.right - placed.left, 100);
        }
        // A tool bar, unlike a frame window, does not delete itself when its window is destroyed,
        // so both steps are needed.
        bar->DestroyWindow();
        delete bar;
    }
    // A known type with a kind that belongs to another, type 0 without its kind 128, and a type
    // that does not exist: both numbers must match a row.
    for (auto pair : {std::make_pair(4u, 1u), std::make_pair(0u, 0u), std::make_pair(5u, 5u)}) {
        EXPECT_EQ(createToolBar(pair.first, pair.second, frame, nullptr), nullptr) << pair.first << "," << pair.second;
    }
}

// A button's text: what follows the first line feed of its string, read from the library's own
// table or, here, from the test program's strings of odd shapes.
TEST_F(TarrowResources, AButtonsTextIsItsStringAfterTheFirstLineFeed) {
    const struct {
        unsigned int id;
        const char* text;
    } cases[] = {
        {500, ""},  // a string without a line feed
        {501, "二行目\n三行目"},  // of three lines, all after the first
        {MenuCommand::Reference, "別の検索"},
        {503, ""},  // no string at all
    };
    // Only the first line feed divides the string. The reference command's string has the status
    // text before it and the button's text after it, and a string with three lines keeps its
    // second line feed.
    for (const auto& c : cases) EXPECT_EQ(ToolBarCreater::loadToolTipText(c.id, RzThisModule()), c.text) << c.id;
    // Without a module argument the function reads Tarrow's own table, so the same ID can give
    // another text than with RzThisModule().
    EXPECT_EQ(ToolBarCreater::loadToolTipText(MenuCommand::MediaRead), "媒体読込") << "the library's own table";
    EXPECT_EQ(ToolBarCreater::loadToolTipText(500), "") << "not the test program's";
}

TEST_F(TarrowResources, TheMainToolBarMakesTheSharedFont) {
    // The font is shared by the whole process, and an earlier test may have made the main tool
    // bar. Without this release, the first bar could already have a font and the check for 0 would
    // depend on the order of the tests.
    tarrow::releaseToolBarFonts();
    std::unique_ptr<CWnd> before(createToolBar(1, 1, frame, nullptr));
    EXPECT_EQ(fontHeight(*before), 0) << "no font before the main tool bar";
    // Making the bar of type 0, kind 128 creates the font as a side effect. Bars made from then on
    // receive it, so the main bar has to be made first wherever the font matters.
    std::unique_ptr<CWnd> mainBar(createToolBar(0, 128, frame, nullptr));
    EXPECT_EQ(fontHeight(*mainBar), 11);
    std::unique_ptr<CWnd> after(createToolBar(1, 1, frame, nullptr));
    EXPECT_EQ(fontHeight(*after), 11);
    // The windows are destroyed while the bars' objects and the parent frame still exist; the
    // unique_ptrs then delete the objects.
    for (CWnd* bar : {before.get(), mainBar.get(), after.get()}) bar->DestroyWindow();
}

TEST_F(TarrowResources, ToolBarsGoIntoTheRebarThroughTheirLibrary) {
    ASSERT_TRUE(extension.registerToolBarInfo());
    CReBar rebar;
    ASSERT_TRUE(rebar.Create(frame));
    // One call makes the bars of all kinds registered for the type, each in a band of its own.
    EXPECT_TRUE(resources->getToolBar(4, frame, &rebar, nullptr, false));
    EXPECT_EQ(rebar.GetReBarCtrl().GetBandCount(), 2u) << "kinds 4 and 5";
    EXPECT_TRUE(resources->getToolBar(2, frame, &rebar, nullptr, true));
    EXPECT_EQ(rebar.GetReBarCtrl().GetBandCount(), 1u) << "the rebar is emptied first";
    EXPECT_FALSE(resources->getToolBar(9, frame, &rebar, nullptr, false));
    EXPECT_EQ(rebar.GetReBarCtrl().GetBandCount(), 0u) << "emptied even when nothing is registered";

    // a module without the export makes nothing
    ASSERT_TRUE(resources->setToolBar(7, 1, RzThisModule()));
    EXPECT_FALSE(resources->getToolBar(7, frame, &rebar, nullptr, false));
    EXPECT_FALSE(resources->createMainToolBar(7));
    // a second registration of a type and kind replaces the first
    ASSERT_TRUE(resources->setToolBar(2, 2, RzThisModule()));
    EXPECT_FALSE(resources->getToolBar(2, frame, &rebar, nullptr, false));
    ASSERT_TRUE(resources->setToolBar(2, 2, tarrowModule()));
    EXPECT_TRUE(resources->getToolBar(2, frame, &rebar, nullptr, false));
    EXPECT_EQ(rebar.GetReBarCtrl().GetBandCount(), 1u);
    // Type 99 is not registered, so the call does nothing but empty the rebar, as with type 9
    // above. It comes before the rebar's own window is destroyed.
    resources->getToolBar(99, frame, &rebar, nullptr, false);  // the rebar's owner deletes its bars
    rebar.DestroyWindow();
}

// The tool bars handed to the frame: a plain frame keeps none of them (deleteToolBars).
extern "C" bool createResouce(unsigned int productID);

TEST_F(TarrowResources, TheResourceEntryBuildsTheMenuBarToolBarAndFrameBars) {
    ASSERT_TRUE(extension.registerMenuTemplate());
    ASSERT_TRUE(extension.registerToolBarInfo());
    // The handle is read once and stays good for the whole test: createResouce changes the
    // contents of the frame's menu and does not put another menu in its place.
    HMENU bar = GetMenu(frame->GetSafeHwnd());
    ASSERT_EQ(captions(bar), std::vector<std::string>{"テスト(&T)"});

    drop(MANAGER_RESOURCE);
    EXPECT_THROW(createResouce(product), BrumeException);
    EXPECT_EQ(captions(bar), std::vector<std::string>{"テスト(&T)"}) << "untouched without the resource manager";
    resources = new ResourceManager(MANAGER_TYPE{product, MANAGER_RESOURCE});
    add(MANAGER_RESOURCE, resources);
    // The new manager starts empty, so what was registered with the dropped one has to be
    // registered again.
    ASSERT_TRUE(extension.registerMenuTemplate());
    ASSERT_TRUE(extension.registerToolBarInfo());

    // Factories for types 3 and 2 but none for 1. The bars are made in the order 3, 1, 2, so this
    // run shows the first and then fails on the second.
    factoryFor(3);
    factoryFor(2);
    EXPECT_FALSE(createResouce(product)) << "no frame bar of type 1";
    // The menu bar is built before the frame bars, so it is complete although the entry answered
    // false.
    EXPECT_EQ(captions(bar), menuBarOfThisEdition().captions);
    deleteToolBars(frame);

    factoryFor(1);
    // Removes the window of type 3 left by the failed run; otherwise it would still be in the list
    // compared below, which must show only the second run.
    windows->destroyAllWnd();
    EXPECT_TRUE(createResouce(product));
    EXPECT_EQ(captions(bar), menuBarOfThisEdition().captions) << "the frame's own menu gave way";
    // ツール and ヘルプ end in separators for the items of other libraries; with none they end in an item
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        HMENU popup = GetSubMenu(bar, i);
        ASSERT_NE(popup, nullptr);
        // Positions count from 0, so the last item of a popup with three items is at 2.
        const int last = GetMenuItemCount(popup) - 1;
        EXPECT_EQ(GetMenuState(popup, static_cast<UINT>(last), MF_BYPOSITION) & MF_SEPARATOR, 0u) << captions(bar)[i];
    }
    std::vector<unsigned int> shown;
    for (const WindowManager::WindowType& record : windows->getWndList()) shown.push_back(record.type);
    // The order of showing, not of the types' numbers or of the factories' registration, which was
    // 3, 2, 1.
    EXPECT_EQ(shown, (std::vector<unsigned int>{3, 1, 2}));
    deleteToolBars(frame);

    drop(MANAGER_WINDOW);
    EXPECT_THROW(createResouce(product), BrumeException);
    EXPECT_EQ(captions(bar), menuBarOfThisEdition().captions)
        << "the menu bar was built before the window manager was asked for";
    deleteToolBars(frame);
}

// The frame bars are shown in their order and the first that cannot be made ends the step: with
// no status bar the slide bar and the work-name bar are never asked for.
TEST_F(TarrowResources, AStatusBarThatCannotBeMadeStopsTheFrameBars) {
    ASSERT_TRUE(extension.registerMenuTemplate());
    ASSERT_TRUE(extension.registerToolBarInfo());
    factoryFor(3).refuse.insert(0);
    // Both factories are registered and able to work, so their empty lists prove that they were
    // not asked, not that they were missing.
    TestFactory& slide = factoryFor(1);
    TestFactory& work = factoryFor(2);
    EXPECT_FALSE(createResouce(product));
    EXPECT_TRUE(slide.made.empty());
    EXPECT_TRUE(work.made.empty());
    EXPECT_TRUE(windows->getWndList().empty());
    deleteToolBars(frame);
}

// A start without the shell's frame (the batch reading) has nothing to furnish: the entry answers
// true, shows no window and leaves the frame's menu alone; a missing window manager still fails.
TEST_F(TarrowResources, WithoutAMainFrameTheResourceEntryFurnishesNothing) {
    ASSERT_TRUE(extension.registerMenuTemplate());
    ASSERT_TRUE(extension.registerToolBarInfo());
    // All three factories are there, so the empty window list can only come from the missing main
    // frame.
    factoryFor(1);
    factoryFor(2);
    factoryFor(3);
    // The frame itself lives on and keeps its menu; only the application no longer knows it. That
    // lets the test look afterwards at whether the menu was touched.
    app.m_pMainWnd = nullptr;
    EXPECT_TRUE(createResouce(product));
    EXPECT_TRUE(windows->getWndList().empty());
    EXPECT_EQ(captions(GetMenu(frame->GetSafeHwnd())), std::vector<std::string>{"テスト(&T)"});
    // The window manager is required even when there is nothing to show, so a wrongly set up start
    // is reported and does not pass as a start without a frame.
    drop(MANAGER_WINDOW);
    EXPECT_THROW(createResouce(product), BrumeException);
    app.m_pMainWnd = frame;
}

TEST_F(TarrowResources, AcceleratorsOfAModuleBecomeTheFramesOwn) {
    // The call names no frame: the table goes to the application's main window, which SetUp set to
    // frame.
    EXPECT_TRUE(resources->changeAccelerator(RzThisModule(), 300));
    EXPECT_NE(frame->m_hAccelTable, nullptr);
}

TEST_F(TarrowResources, ImageListsFromTarrowsBitmaps) {
    // The resource handle is a setting of the whole module state. If registering left it changed,
    // later loads of dialogs and strings would look in the wrong library.
    const HINSTANCE before = AfxGetResourceHandle();
    ASSERT_TRUE(extension.registerImageListInfo());
    EXPECT_EQ(AfxGetResourceHandle(), before) << "the resource module is put back";
    struct Case {
        unsigned int id;
        int images, width, height;
    } cases[] = {{101, 8, 16, 16}, {102, 8, 16, 16}, {103, 5, 26, 16}, {104, 3, 18, 18}};
    for (const Case& c : cases) {
        CImageList* list = resources->getImageList(c.id);
        ASSERT_NE(list, nullptr) << c.id;
        EXPECT_EQ(list->GetImageCount(), c.images) << c.id;
        int cx = 0, cy = 0;
        // The size is asked of the list itself, so it is the size of one image and not that of the
        // bitmap, which holds them all side by side.
        ImageList_GetIconSize(list->GetSafeHandle(), &cx, &cy);
        EXPECT_EQ(cx, c.width) << c.id;
        EXPECT_EQ(cy, c.height) << c.id;
    }
    EXPECT_EQ(resources->getImageList(105), nullptr);
    // Image lists are built on registration, so a missing bitmap is refused at once, where setMenu
    // accepts a missing template.
    EXPECT_FALSE(resources->setImageList(999, 105, 16)) << "no such bitmap";

    drop(MANAGER_RESOURCE);
    EXPECT_FALSE(extension.registerImageListInfo()) << "without the resource manager";
    // The handle must also be put back on the path that fails.
    EXPECT_EQ(AfxGetResourceHandle(), before);
}

namespace {

// Records the application controllers in the order they are appended, by class.
class RecordingControllers : public ControllerManager {
public:
    using ControllerManager::ControllerManager;
    // Stands in for the base without calling it: the manager keeps nothing. The caller hands the
    // controller over, so it is deleted here, after its class has been read from it. The answer is
    // true each time, so the registration runs on to its last controller; a null is noted as such.
    bool appendDefaultController(Controller* controller) override {
        appended.push_back(controller != nullptr ? controllerName(*controller) : "null");
        delete controller;
        return true;
    }
    static std::string controllerName(Controller& controller) {
        // The pairs hold references because a type_info cannot be copied.
        const std::pair<const std::type_info&, const char*> names[] = {
            {typeid(AppDefaultController), "AppDefaultController"},
            {typeid(MediaReadController), "MediaReadController"},
            {typeid(WebMapController), "WebMapController"},
            {typeid(InspectionMakeController), "InspectionMakeController"},
            {typeid(InspectionOutputController), "InspectionOutputController"},
            {typeid(TableOutputController), "TableOutputController"},
            {typeid(DataCheckResultController), "DataCheckResultController"},
            {typeid(DrawingsMakerController), "DrawingsMakerController"},
            {typeid(SettingEnvmstController), "SettingEnvmstController"},
            {typeid(SchemaMstController), "SchemaMstController"},
            {typeid(ExtSettingController), "ExtSettingController"},
            {typeid(InspectionShowController), "InspectionShowController"},
            {typeid(ReferenceController), "ReferenceController"},
#if TARROW_CLIENT_EDITION
            {typeid(DrawFileTypeChoiceController), "DrawFileTypeChoiceController"},
#endif
        };
        for (const auto& name : names) {
            // typeid on a reference to a polymorphic object gives its actual class, and the match
            // is exact: a class derived from one in the table does not count as that one.
            if (typeid(controller) == name.first) return name.second;
        }
        // A class not in the table is recorded under the compiler's own name for it, so an
        // unexpected controller appears in the failure message instead of being dropped.
        return typeid(controller).name();
    }
    std::vector<std::string> appended;
};

}  // namespace

// The controllers of each edition in their order; those not built yet have no row, the others keep
// their places.
TEST_F(TarrowResources, TheApplicationControllersInTheirOrder) {
    // lint-ids: specified data
    const std::vector<std::string> general = {
        "AppDefaultController",       "MediaReadController",      "DrawingsMakerController",  "WebMapController",
        "SettingEnvmstController",    "SchemaMstController",      "ExtSettingController",     "InspectionMakeController",
        "InspectionShowController",   "InspectionOutputController", "ReferenceController",    "TableOutputController",
        "DataCheckResultController"};
    const std::vector<std::string> client = {
        "AppDefaultController",     "MediaReadController",        "DrawingsMakerController", "SettingEnvmstController",
        "SchemaMstController",      "ExtSettingController",       "InspectionMakeController", "InspectionShowController",
        "InspectionOutputController", "ReferenceController",      "TableOutputController",   "DataCheckResultController",
        "DrawFileTypeChoiceController"};
    // At present this holds each name of both lists, so the filter below drops nothing. A
    // controller added to an edition's list is expected from the library only once it is named
    // here too.
    const std::vector<std::string> built = {
        "AppDefaultController",    "MediaReadController",        "DrawingsMakerController", "WebMapController",
        "SettingEnvmstController", "SchemaMstController",        "ExtSettingController",    "InspectionMakeController",
        "InspectionShowController", "InspectionOutputController", "ReferenceController",    "TableOutputController",
        "DataCheckResultController", "DrawFileTypeChoiceController"};
    std::vector<std::string> expected;
    for (const std::string& name : tarrow::kClientEdition ? client : general) {
        // The edition's list drives the loop, so its order is the one expected; the order of built
        // has no effect.
        if (std::find(built.begin(), built.end(), name) != built.end()) expected.push_back(name);
    }
    auto* recording = new RecordingControllers(MANAGER_TYPE{product, MANAGER_CONTROLLER});
    // Registered before registerController runs, so the extension finds this manager under the
    // product and each controller goes to the recording override.
    add(MANAGER_CONTROLLER, recording);
    // The steps are called without the extension's load, so the product has to be set by hand; it
    // must be the one the recording manager was added for.
    extension.setProductID(product);
    EXPECT_TRUE(extension.registerController());
    EXPECT_EQ(recording->appended, expected);
}
