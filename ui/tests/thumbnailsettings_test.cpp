// The thumbnail settings' model on a small delivery (support/FileListModel.h): the items offered
// for an object's kind in the colour of whether they are required, stopping at an unknown
// requirement; the items shown, taken from the rule pack's master for that kind only; and the
// additions and removals of the dialog; and the dialog as its command opens it: the offered items in
// their colours, a grid row per item the common master allows, ">>" refused once that many are
// shown.
#include "support/FileListModel.h"

#include <tarrow/Command.h>
#include <tarrow/ThumNailSettingObserver.h>
#include <tarrow/ThumNailSettingSubject.h>

#include <filesystem>
#include "CThumNailSettingDlg.h"

#include <fennix/ControllerManager.h>
#include <fennix/ICommand.h>
#include <garnox/CommonMasterManager.h>

#include <testkit/uidriver.h>
#include <win32/listbox.h>
#include <win32/modal.h>
#include <win32/window.h>

#include <gtest/gtest.h>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// Six items in an order that matters: the empty data type of 型なし leaves it out without ending the
// list, while requirement 3 of 不明 ends it, so 後 behind it is not reached even though its own
// record is in order.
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

// 必須 stands before 任意 here and after it in the schema, so the expected order shows that the shown
// items follow this master. The record with condition 1203 sits between the two for 1204, so
// skipping another kind must not end the reading.
const char* const kShownItems =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<ThumbItems>\r\n"
    "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>\r\n"
    "<masteritem><対象>必須</対象><条件>1204</条件><データ/><表示/></masteritem>\r\n"
    "<masteritem><対象>他の種類</対象><条件>1203</条件><データ/><表示/></masteritem>\r\n"
    "<masteritem><対象>任意</対象><条件>1204</条件><データ/><表示/></masteritem>\r\n"
    "</ThumbItems>\r\n";

// Gives the model fixture a suite name of its own and serves as the base of ThumbnailDialog, which
// adds the window side.
class ThumbnailSettings : public FileListModel {};

TEST_F(ThumbnailSettings, OfferedItemsStopAtAnUnknownRequirementAndShownOnesAreThoseOfTheKind) {
    rz::test::writeFile(rz::join(folder, "SCHEMA.XML"), kRequiredSchema);
    ASSERT_TRUE(schema->load(rz::join(folder, "SCHEMA.XML"), true));
    // The master is looked up through the rule pack, so it has to be registered there before
    // loadDisplayItems() runs.
    rules->rule.masters[MASTER_THUMBNAIL_ITEM] = master(MASTER_THUMBNAIL_ITEM, "THUMB.XML", kShownItems);
    const std::map<std::string, std::string> values{{"任意", "a"}};
    IRoroz* file = make(1204, ROLE_REALFILE | ROLE_XMLDATA, "A.PDF", &values);

    ThumNailSettingSubject subject(product);
    EXPECT_EQ(subject.getImageSize(), 1) << "中 at the start";
    // Both loads below depend on the object set here: the 1204 answered by getRorozID() is the
    // kind the file was made with, not the object's own ID, and it picks the records of
    // kShownItems.
    subject.setObjectID(file->getID());
    EXPECT_EQ(subject.getRorozID(), 1204u);
    // False does not mean an empty list: the three items read before requirement 3 stay available,
    // as the next check shows.
    EXPECT_FALSE(subject.loadAvailableItems()) << "入力必須 3";
    EXPECT_EQ(subject.getAvailableItems(),
              (ThumNailSettingSubject::AVAILABLE_LIST{{"任意", 0x000000}, {"必須", 0x0000FF}, {"条件つき", 0xFF0000}}));
    ASSERT_TRUE(subject.loadDisplayItems());
    EXPECT_EQ(subject.getDisplayItems(), (ThumNailSettingSubject::ITEM_LIST{"必須", "任意"}));

    // the dialog's additions and removals; no common master here: at most four
    std::unique_ptr<SubjectFilter> filter(new ThumNailSettingSubjectFilter(&subject));
    // Sends one dialog command through the filter, which works on the subject it was built with.
    // Additions and removals take the same two parameters, and the answer tells whether the
    // command was accepted.
    auto change = [&](unsigned int id, const std::string& name) {
        CommandParameter p(COMMAND_TYPE{product, id, 0});
        p.setParameter("GeneralStr", new TParameter<std::string>(name));
        p.setParameter("GeneralInt", new TParameter<int>(1));
        return filter->get(&p);
    };
    // A refused duplicate leaves the list at two items. The calls after it then count 2, 3, 4 and,
    // after the removal, 3.
    EXPECT_FALSE(change(Command::ThumbnailAddItem, "任意")) << "shown already";
    EXPECT_TRUE(change(Command::ThumbnailAddItem, "条件つき"));
    EXPECT_TRUE(subject.canAddDisplayItem());
    // 後 is not among the available items, because loading stopped before it, yet the addition is
    // accepted: the filter does not check a name against that list.
    EXPECT_TRUE(change(Command::ThumbnailAddItem, "後"));
    EXPECT_FALSE(subject.canAddDisplayItem()) << "four shown";
    EXPECT_TRUE(change(Command::ThumbnailRemoveItem, "必須"));
    // Removing the first entry closes the gap, and the others keep the order in which they were
    // shown or added.
    EXPECT_EQ(subject.getDisplayItems(), (ThumNailSettingSubject::ITEM_LIST{"任意", "条件つき", "後"}));
    // The size commands carry their meaning in the command ID alone, so this bag stays without
    // parameters; the size goes from 1 to 2.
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
    // The case with the folder has to run last: the checks after the loop read the master it
    // leaves registered, which the other case erases. Each case also looks for a text of its own
    // in the log.
    for (const Case& c : cases) {
        if (c.master) {
            // The master is made while its file still exists, and only then is the file swapped
            // for a folder. That gives a master that is loaded in memory but has nothing readable
            // or writable at its path.
            rules->rule.masters[MASTER_THUMBNAIL_ITEM] = master(MASTER_THUMBNAIL_ITEM, "THUMB.XML", kShownItems);
            std::filesystem::remove(path);
            // The inner folder keeps the outer one from being empty, so a plain remove of the path
            // fails too and the save cannot clear its way.
            std::filesystem::create_directories(path + "/kept");
        } else {
            rules->rule.masters.erase(MASTER_THUMBNAIL_ITEM);
        }
        ThumNailSettingSubject subject(product);
        subject.setObjectID(file->getID());
        auto* observer = new ThumNailSettingObserver;
        // The observer is built without arguments, so attaching it is what ties it to this
        // subject; it has to happen before saveSettings().
        subject.attachObserver(observer);
        EXPECT_FALSE(observer->saveSettings()) << c.name;
        EXPECT_TRUE(logged(c.logs)) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(path + "/kept")) << "nothing written over it";
    IMaster* items = rules->rule.masters[MASTER_THUMBNAIL_ITEM];
    EXPECT_EQ(items->getPath(), path) << "the master as it was";
    EXPECT_TRUE(items->isLoad());
}

// Every item known, of each requirement, and one without a data type that is never offered.
const char* const kKnownSchema =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<SCHEMAMST>\r\n<NAME>T.DTD</NAME>\r\n"
    "<example><項目><項目名/><データ型/><基準項目/><属性/><入力必須/><入力方式/><セクション/></項目></example>\r\n"
    "<項目><項目名>任意</項目名><データ型>1</データ型><入力必須>0</入力必須><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>必須</項目名><データ型>1</データ型><入力必須>1</入力必須><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>型なし</項目名><データ型></データ型><入力必須>1</入力必須><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>条件つき</項目名><データ型>2</データ型><入力必須>2</入力必須><セクション>2</セクション></項目>\r\n"
    "<項目><項目名>後</項目名><データ型>1</データ型><入力必須>0</入力必須><セクション>2</セクション></項目>\r\n"
    "</SCHEMAMST>\r\n";

// Builds a common master with three picture sizes, 中 being the one marked default, and the maximum
// of shown items. A null maximum leaves that record out, which is how the tests reach the fallback
// of four; "6" writes 6 into it. The text goes in unescaped, so it must be valid as XML content.
std::string commonMaster(const char* maximum) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
        "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>\n<items>\n"
        "<masteritem><対象>表示設定</対象><条件/><データ>160</データ><表示>大</表示></masteritem>\n"
        "<masteritem><対象>表示設定</対象><条件>default</条件><データ>120</データ><表示>中</表示></masteritem>\n"
        "<masteritem><対象>表示設定</対象><条件/><データ>80</データ><表示>小</表示></masteritem>\n";
    if (maximum != nullptr)
        text += std::string("<masteritem><対象>サムネール表示最大</対象><条件/><データ>") + maximum +
                "</データ><表示/></masteritem>\n";
    return text + "</items>\n</CommonData>\n";
}

// What the dialog showed at one moment.
struct Shown {
    std::vector<std::pair<std::string, DWORD_PTR>> offered;  // text and colour of list 1023
    // Counts the header, so a maximum of four gives 5.
    long rows = 0;
    std::vector<std::string> chosen;  // column 1 below the header, empty rows left out
    // Both in pixels, the bottom measured in the dialog's client area.
    int gridHeight = 0, gridBottom = 0;
    bool add = false;
};

// Runs the real dialog through its command on the same small delivery. A test calls prepare()
// first, which writes the masters and makes the file, then run() with steps that act on the open
// dialog and copy what it shows into Shown; the expectations are checked after the dialog has
// closed.
class ThumbnailDialog : public ThumbnailSettings {
protected:
    void SetUp() override {
        ThumbnailSettings::SetUp();
        add(MANAGER_CONTROLLER, new ControllerManager(MANAGER_TYPE{product, MANAGER_CONTROLLER}));
        masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        windows->initialize();
        rules->rule.masters[MASTER_THUMBNAIL_ITEM] = master(MASTER_THUMBNAIL_ITEM, "THUMB.XML", kShownItems);
    }
    void TearDown() override {
        // The hook goes before the windows do. The steps hold locals of the test body by
        // reference, and those are gone by the time this runs.
        rz::setModalHook(nullptr);
        windows->destroyAllWnd();
        ThumbnailSettings::TearDown();
    }

    // Can be called several times in one test: it rewrites both files, drops the common master
    // loaded by the previous call and points `file` at a newly made object.
    void prepare(const char* schemaText, const char* maximum) {
        rz::test::writeFile(rz::join(folder, "SCHEMA.XML"), schemaText);
        ASSERT_TRUE(schema->load(rz::join(folder, "SCHEMA.XML"), true));
        const std::string common = rz::join(folder, "COMMON.XML");
        rz::test::writeFile(common, commonMaster(maximum));
        masters->unloadMaster(MASTER_TYPE{product, MASTER_COMMON});
        ASSERT_TRUE(masters->setMasterType(MASTER_COMMON, common));
        const std::map<std::string, std::string> values{{"任意", "a"}};
        file = make(1204, ROLE_REALFILE | ROLE_XMLDATA, "A.PDF", &values);
    }

    static Shown look(HWND d) {
        Shown shown;
        auto* dialog = dynamic_cast<CThumNailSettingDlg*>(CWnd::FromHandle(d));
        // A window that is not the settings dialog gives the default Shown, with no rows and no
        // items, so the test fails on its expectations instead of on a null pointer.
        if (dialog == nullptr) return shown;
        for (int i = 0; i < dialog->m_list.GetCount(); ++i) {
            CString text;
            dialog->m_list.GetText(i, text);
            // The item data is a COLORREF, with red in the lowest byte: 0x0000FF is red and
            // 0xFF0000 is blue.
            shown.offered.emplace_back(std::string(text), dialog->m_list.GetItemData(i));
        }
        shown.rows = dialog->m_grid.GetRows();
        // Row 0 is the header.
        for (long row = 1; row < shown.rows; ++row) {
            const std::string name(dialog->m_grid.GetTextMatrix(row, 1));
            if (!name.empty()) shown.chosen.push_back(name);
        }
        CRect grid;
        dialog->m_grid.GetWindowRect(&grid);
        // GetWindowRect answers in screen coordinates; converted to the dialog's own, the bottom
        // edge can be compared between dialogs opened one after another.
        dialog->ScreenToClient(&grid);
        shown.gridHeight = grid.Height();
        shown.gridBottom = grid.bottom;
        shown.add = IsWindowEnabled(GetDlgItem(d, 1011)) != FALSE;
        return shown;
    }

    // Chooses entry `index` of the list and grid row `row`, then presses ">>".
    static void addItem(HWND d, int index, long row) {
        auto* dialog = dynamic_cast<CThumNailSettingDlg*>(CWnd::FromHandle(d));
        ASSERT_NE(dialog, nullptr);
        // Selection and row are set before the click, since the button acts on what is chosen at
        // that moment; SetCurSel itself sends the dialog no selection message.
        dialog->m_list.SetCurSel(index);
        dialog->m_grid.SetRow(row);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(1011, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, 1011)));
    }

    // Runs the settings command for the file as the file list sends it; each step runs while the dialog is
    // open, after the messages before it have gone through the dialog; Cancel ends it.
    void run(std::vector<std::function<void(HWND)>> steps) {
        for (auto& step : steps) {
            // The lambda copies the old step before the assignment replaces it. Captured by
            // reference, it would end up calling itself.
            step = [step](HWND d) {
                step(d);
                // WM_NULL does nothing in the dialog, but it gives the message loop one more
                // message to fetch, so the loop does not sit waiting on an empty queue before the
                // next step.
                PostMessage(d, WM_NULL, 0, 0);
            };
        }
        // Added after the wrapping loop, so nothing is posted to a dialog that has just been
        // cancelled. The IsWindow test covers a dialog that an earlier step has already closed.
        steps.push_back([](HWND d) {
            if (IsWindow(d))
                SendMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                            reinterpret_cast<LPARAM>(GetDlgItem(d, IDCANCEL)));
        });
        // The steps are handed over before the command runs, because execute() does not return
        // while the modal dialog is open.
        ui::driveModal(std::move(steps));
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(Command::ThumbnailSetting));
        ASSERT_NE(command, nullptr);
        auto* parameter = new CommandParameter(COMMAND_TYPE{product, Command::ThumbnailSetting, 0});
        parameter->setParameter("RorozObjectID", new TParameter<unsigned int>(file->getID()));
        command->setParameter(parameter);
        EXPECT_TRUE(command->execute());
        pump();
        EXPECT_EQ(windows->getWnd(WndType::ThumbnailSetting, 0), nullptr) << "handed back";
    }

    CommonMasterManager* masters = nullptr;
    IRoroz* file = nullptr;
};

TEST_F(ThumbnailDialog, ItemsInTheirColoursAndAddingStopsAtTheMostShown) {
    prepare(kKnownSchema, nullptr);
    Shown start, third, fourth;
    // Each step looks before it adds, so the effect of an addition is read one step later, once
    // the dialog has handled its messages. Indexes 2 and 3 are 条件つき and 後 in the offered list;
    // rows 3 and 4 are the first empty ones below 必須 and 任意.
    run({[&](HWND d) {
             start = look(d);
             addItem(d, 2, 3);
         },
         [&](HWND d) {
             third = look(d);
             addItem(d, 3, 4);
         },
         [&](HWND d) { fourth = look(d); }});
    using Offer = std::vector<std::pair<std::string, DWORD_PTR>>;
    EXPECT_EQ(start.offered, (Offer{{"任意", 0x000000}, {"必須", 0x0000FF}, {"条件つき", 0xFF0000}, {"後", 0x000000}}))
        << "black, red, blue by 入力必須; an item without a data type is not offered";
    EXPECT_EQ(start.chosen, (std::vector<std::string>{"必須", "任意"})) << "those of the file's kind";
    EXPECT_EQ(start.rows, 5) << "no maximum in the common master: four items and the header";
    EXPECT_TRUE(start.add);
    EXPECT_EQ(third.chosen, (std::vector<std::string>{"必須", "任意", "条件つき"}));
    EXPECT_TRUE(third.add) << "three of four";
    EXPECT_EQ(fourth.chosen, (std::vector<std::string>{"必須", "任意", "条件つき", "後"}));
    EXPECT_FALSE(fourth.add) << "four chosen: >> disabled";
}

TEST_F(ThumbnailDialog, TheGridHasARowPerItemAllowedAndKeepsItsBottomEdge) {
    // The border above and below the grid. Without it, 300 twips of header are 300 x 96 / 1440 =
    // 20 pixels and a row of 270 is 18, so four rows give 20 + 4 x 18 = 92, two give 56 and six
    // give 128.
    const int edges = 2 * GetSystemMetrics(SM_CYEDGE);
    struct Case {
        const char* maximum;
        long rows;
        int height;  // pixels at 96 dots per inch: 300 twips of header, 270 a row
        bool add;  // two of the kind are shown already
    } cases[] = {{nullptr, 5, 92 + edges, true}, {"2", 3, 56 + edges, false}, {"6", 7, 128 + edges, true}};
    // Negative until the first case has set it; the later grids, shorter or taller, must end at
    // that same edge, so it is the top that moves.
    int bottom = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum != nullptr ? c.maximum : "no record");
        prepare(kKnownSchema, c.maximum);
        Shown shown;
        run({[&](HWND d) { shown = look(d); }});
        EXPECT_EQ(shown.rows, c.rows);
        EXPECT_EQ(shown.gridHeight, c.height);
        EXPECT_EQ(shown.add, c.add);
        if (bottom < 0) bottom = shown.gridBottom;
        EXPECT_EQ(shown.gridBottom, bottom) << "the grid keeps its bottom edge";
    }
}

TEST_F(ThumbnailDialog, AnUnknownRequirementEndsTheOfferedItems) {
    prepare(kRequiredSchema, nullptr);
    Shown shown;
    run({[&](HWND d) { shown = look(d); }});
    EXPECT_EQ(shown.offered, (std::vector<std::pair<std::string, DWORD_PTR>>{
                                 {"任意", 0x000000}, {"必須", 0x0000FF}, {"条件つき", 0xFF0000}}))
        << "入力必須 3: the items stop there";
    // The grid's size comes from the common master, so the list that ended early does not change
    // it: four rows and the header.
    EXPECT_EQ(shown.rows, 5);
}

}  // namespace
