// The register's daily work: sorting by a heading, one value for every drawing, the reminder and
// the XML check, drawing files added, removed and opened, rows moved and ticked, the preview
// switch, the jump from a finding, the intermediate file's work folder and the thumbnail of a
// drawing selected while another converts.
#include "support/RegisterModel.h"

#include <brume/MasterItem.h>
#include <fennix/DefaultCommand.h>
#include <fennix/MacroCommand.h>
#include <garnox/WorkAreaManager.h>
#include <moldo/DmRuleCheckerImpl.h>
#include <tarrow/ResourceHandleGuard.h>

#include <win32/listview.h>
#include <win32/wingdi.h>

using namespace tarrow_test;

namespace {

// One command run in process: its number, the sub-commands of a macro and what they carry.
struct CommandRun {
    unsigned int id;
    size_t count;
    std::vector<IRoroz*> objects;
    std::string text;
};

// The command factory of these tests: records every run; the replacement dialog answers the
// scripted value, FileRegister makes a drawing below the register folder, FileRemove and
// FileAppOpen only record.
class StepCommands : public TarrowCommandUtils {
public:
    using TarrowCommandUtils::TarrowCommandUtils;
    ICommand* createCommand(unsigned int id) override {
        if (id == Command::HacchuzuReplace || id == Command::FileRegister || id == Command::FileRemove ||
            id == Command::FileAppOpen || id == Command::DmTnxCreate || (id == Command::InputRule && ruled))
            return new DefaultCommand(COMMAND_TYPE{getType().productID, id, 0});
        return TarrowCommandUtils::createCommand(id);
    }
    bool inProcessCommand(ICommand* command) override {
        CommandParameter* bag = command->getParameter();
        CommandRun run{bag != nullptr ? bag->getType().commandID : 0, 0, {}, {}};
        if (auto* macro = dynamic_cast<MacroCommand*>(command)) {
            std::list<ICommand*> parts;
            macro->getCommandList(parts);
            parts.reverse();
            run.count = parts.size();
            for (ICommand* part : parts)
                if (part->getParameter() != nullptr && part->getParameter()->isExistParameter("IRoroz"))
                    run.objects.push_back(getTParameter<IRoroz*>(part->getParameter(), "IRoroz")->getValue());
        }
        if (bag != nullptr && bag->isExistParameter("GeneralStr") && run.id == Command::FileAppOpen)
            run.text = getTParameter<std::string>(bag, "GeneralStr")->getValue();
        ran.push_back(run);
        switch (run.id) {
        case Command::HacchuzuReplace:
            if (replacement.empty()) return false;
            bag->setParameter("GeneralStr", new TParameter<std::string>(replacement));
            return true;
        case Command::FileRegister:
            if (register_) {
                const unsigned int made = register_(getTParameter<std::string>(bag, "Path")->getValue());
                // 0: the receiver refuses the file
                if (made == 0) return false;
                bag->setParameter("RorozObjectID", new TParameter<unsigned int>(made));
            }
            break;
        case Command::FileRemove:
        case Command::DmTnxCreate: return true;
        case Command::InputRule:
            if (ruled) {
                bag->setParameter("InputRuleForm", new TParameter<unsigned int>(rule.form));
                for (const std::string& value : rule.values) bag->setParameter("InputRule", new TParameter<std::string>(value));
                for (const std::string& text : rule.texts) bag->setParameter("InputRuleDisp", new TParameter<std::string>(text));
                return true;
            }
            break;
        default: break;
        }
        return TarrowCommandUtils::inProcessCommand(command);
    }
    std::vector<CommandRun> runs(unsigned int id) const {
        std::vector<CommandRun> out;
        for (const CommandRun& run : ran)
            if (run.id == id) out.push_back(run);
        return out;
    }
    std::vector<CommandRun> ran;
    std::string replacement;
    // the input rule every element answers while `ruled`
    struct Rule {
        unsigned int form;
        std::vector<std::string> values, texts;
    };
    bool ruled = false;
    Rule rule{0, {}, {}};
    std::function<unsigned int(const std::string&)> register_;
};

// The rule pack's checker, recording the drawings it is run on; it throws on the one given.
class RecordingChecker : public DmRuleCheckerImpl {
public:
    RecordingChecker(IRule* rule, std::vector<IRoroz*>* seen, IRoroz* failOn)
        : DmRuleCheckerImpl(rule), seen(seen), failOn(failOn) {}
    bool action() override {
        seen->push_back(getIRoroz());
        if (getIRoroz() == failOn) throw std::runtime_error("engine");
        return true;
    }
    std::vector<IRoroz*>* seen;
    IRoroz* failOn;
};

// The colour pixels of an icon, to tell the heading pictures apart.
std::vector<uint32_t> pixelsOf(HICON icon) {
    ICONINFO info{};
    if (icon == nullptr || !GetIconInfo(icon, &info)) return {};
    BITMAP shape{};
    std::vector<uint32_t> pixels;
    if (info.hbmColor != nullptr && GetObject(info.hbmColor, sizeof shape, &shape) != 0) {
        pixels.resize(static_cast<size_t>(shape.bmWidth) * static_cast<size_t>(shape.bmHeight));
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        format.bmiHeader.biWidth = shape.bmWidth;
        format.bmiHeader.biHeight = -shape.bmHeight;
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        HDC screen = GetDC(nullptr);
        GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(shape.bmHeight), pixels.data(), &format, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
    }
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    return pixels;
}

class RegisterSteps : public Register {
protected:
    void SetUp() override {
        Register::SetUp();
        drop(MANAGER_COMMAND_FACTORY);
        commands = new StepCommands(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        tarrowFactory = commands;
        add(MANAGER_COMMAND_FACTORY, commands);
    }
    void TearDown() override {
        rules->rule.checkerRole = nullptr;
        Register::TearDown();
    }
    // Drawings d1.p21... with the given 図面番号 values; the dialog opened.
    CHacchuzuXmlViewDlgEx* rows(int count, std::vector<std::pair<std::string, std::string>> values = {}) {
        for (int i = 1; i <= count; ++i) {
            auto own = values;
            own.push_back({"図面番号", std::to_string(i)});
            made.push_back(drawing("d" + std::to_string(i) + ".p21", own));
        }
        dlg = openDialog();
        EXPECT_NE(dlg, nullptr);
        return dlg;
    }
    void mark(std::initializer_list<long> marked) {
        for (long r = 1; r < dlg->m_grid.GetRows(); ++r) dlg->m_grid.SetIsSelected(r, FALSE);
        for (long r : marked) dlg->m_grid.SetIsSelected(r, TRUE);
    }
    std::vector<unsigned int> order() {
        std::vector<unsigned int> ids;
        for (long r = 1; r < dlg->m_grid.GetRows(); ++r)
            ids.push_back(static_cast<unsigned int>(dlg->m_grid.GetRowData(r).deref().asLong()));
        return ids;
    }
    std::vector<unsigned int> idsOf(std::initializer_list<int> positions) {
        std::vector<unsigned int> ids;
        for (int p : positions) ids.push_back(made[static_cast<size_t>(p - 1)]->getID());
        return ids;
    }
    long columnOf(const std::string& heading) {
        for (long c = 0; c < dlg->m_grid.GetCols(); ++c)
            if (std::string(dlg->m_grid.GetTextMatrix(0, c)) == heading) return c;
        return -1;
    }
    std::vector<std::string> numbers() {
        std::vector<std::string> out;
        const long c = columnOf("図面番号");
        for (long r = 1; r < dlg->m_grid.GetRows(); ++r) out.push_back(std::string(dlg->m_grid.GetTextMatrix(r, c)));
        return out;
    }

    StepCommands* commands = nullptr;
    CHacchuzuXmlViewDlgEx* dlg = nullptr;
    std::vector<IRoroz*> made;
};

TEST_F(RegisterSteps, AHeadingSortsUpDownAndBackWithItsPicture) {
    made.push_back(drawing("a.p21", {{"図面番号", "2"}}));
    made.push_back(drawing("b.p21", {{"図面番号", "10"}}));
    made.push_back(drawing("c.p21", {{"図面番号", "1"}}));
    dlg = openDialog();
    ASSERT_NE(dlg, nullptr);
    std::vector<uint32_t> marks[3];
    {
        tarrow::ResourceHandleGuard resources;
        for (int i = 0; i < 3; ++i) {
            HICON icon = static_cast<HICON>(
                ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(272 + i), IMAGE_ICON, 17, 17, 0));
            marks[i] = pixelsOf(icon);
            ASSERT_FALSE(marks[i].empty()) << 272 + i;
            ::DestroyIcon(icon);
        }
    }
    // which of 272, 273, 274 a heading shows; 0 for none of them
    auto picture = [&](long c) {
        const auto handle = static_cast<intptr_t>(dlg->m_grid.GetCell(rz::grid::kCellPicture, 0, c, 0, c).deref().asLong());
        const std::vector<uint32_t> shown = pixelsOf(reinterpret_cast<HICON>(handle));
        for (int i = 0; i < 3; ++i)
            if (!shown.empty() && shown == marks[i]) return 272 + i;
        return 0;
    };
    const long number = columnOf("図面番号");
    ASSERT_GT(number, 1);
    pointAt(dlg->m_grid, 0, number);
    struct Step {
        int answer;
        std::vector<std::string> numbers;
        int state, picture;
    };
    // lint-ids: specified data
    const Step steps[] = {
        {IDYES, {"1", "2", "10"}, 1, 272},
        {IDYES, {"10", "2", "1"}, 2, 274},
        {IDNO, {"10", "2", "1"}, 2, 274},
        {IDYES, {"2", "10", "1"}, 0, 273},
    };
    for (const Step& step : steps) {
        boxes.clear();
        scriptBoxes({step.answer});
        bool cancel = false;
        controller()->onGridBeforeMouseDown(1, 0, 0, 0, cancel);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "項目名「図面番号」でソートします。よろしいですか？");
        EXPECT_EQ(numbers(), step.numbers) << step.state;
        EXPECT_EQ(subject()->getSortDirection(), step.state);
        EXPECT_EQ(picture(number), step.picture) << step.state;
        for (long c = 0; c < dlg->m_grid.GetCols(); ++c)
            if (c != number) {
                EXPECT_EQ(picture(c), 273) << "column " << c;
            }
    }
    // a press on a data row is left to the grid
    boxes.clear();
    pointAt(dlg->m_grid, 1, number);
    bool cancel = false;
    controller()->onGridBeforeMouseDown(1, 0, 0, 0, cancel);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RegisterSteps, AnEmptyRegisterAsksNoSortQuestion) {
    dlg = openDialog();
    ASSERT_NE(dlg, nullptr);
    scriptBoxes({});
    pointAt(dlg->m_grid, 0, 1);
    bool cancel = false;
    controller()->onGridBeforeMouseDown(1, 0, 0, 0, cancel);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(subject()->getSortDirection(), 0);
}

TEST_F(RegisterSteps, OneValueGoesIntoEveryDrawingButTheCopy) {
    IRoroz* first = drawing("a.p21", {{"ライフサイクル", "D"}, {"整理番号", "0"}, {"図面種類", "PL"}, {"図面番号", "1"}, {"改訂履歴", "Z"}});
    IRoroz* copy = drawing("b.p21", {{"整理番号", "5"}}, true);
    IRoroz* second = drawing("c.p21", {{"ライフサイクル", "D"}, {"整理番号", "0"}, {"図面種類", "PL"}, {"図面番号", "2"}, {"改訂履歴", "Z"}});
    dlg = openDialog();
    ASSERT_NE(dlg, nullptr);

    // no value chosen: nothing written, the check's state kept, the sub-step current
    work->doXmlCheck();
    commands->replacement.clear();
    EXPECT_FALSE(controller()->onStepLifeCycle());
    EXPECT_TRUE(commands->runs(Command::XmlUpdate).empty());
    EXPECT_TRUE(work->IsXmlChecked());
    EXPECT_EQ(dlg->getCurrentStep(), 1);
    EXPECT_EQ(value(first, "ライフサイクル"), "D");

    commands->replacement = "1";
    EXPECT_TRUE(controller()->onStepSerialNumber());
    const std::vector<CommandRun> updates = commands->runs(Command::XmlUpdate);
    ASSERT_EQ(updates.size(), 1u) << "one macro";
    EXPECT_EQ(updates[0].objects, (std::vector<IRoroz*>{first, second}));
    EXPECT_EQ(value(first, "整理番号"), "1");
    EXPECT_EQ(value(second, "整理番号"), "1");
    EXPECT_EQ(value(copy, "整理番号"), "5");
    EXPECT_EQ(value(first, "図面ファイル名"), "D1PL001Z.P21") << "the name follows its items";
    EXPECT_FALSE(work->IsXmlChecked());
    EXPECT_EQ(dlg->getCurrentStep(), 3);
    const std::vector<CommandRun> asked = commands->runs(Command::HacchuzuReplace);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(RegisterSteps, ACellsEditorFollowsItsFormAndTheElementsRules) {
    rows(1);
    CVSFlexGrid& grid = dlg->m_grid;
    const long kind = columnOf("図面種類"), name = columnOf("図面名");
    ASSERT_GT(kind, 1);
    ASSERT_GT(name, 1);
    commands->ruled = true;
    struct Case {
        const char* name;
        long column, columnData;
        StepCommands::Rule rule;
        long editable;
        const char* list;
    };
    // lint-ids: specified data
    const Case cases[] = {
        {"column data 2", name, 2, {1, {"1", "2"}, {"A", "B"}}, 0, ""},
        {"column data 0", name, 0, {1, {"1", "2"}, {"A", "B"}}, 1, ""},
        {"column data 1", name, 1, {1, {"1", "2"}, {"A", "B"}}, 1, "#1;A|#2;B|"},
        {"column data 3", name, 3, {1, {"1", "2"}, {"A", "B"}}, 1, "|#1;A|#2;B|"},
        {"lists differ, form 3", name, 1, {3, {"1", "2"}, {"A"}}, 1, ""},
        {"lists differ, the 1004 element", kind, 1, {1, {"1", "2"}, {"A"}}, 1, ""},
        {"lists differ, form 1", name, 1, {1, {"1", "2"}, {"A"}}, 0, ""},
    };
    for (const Case& c : cases) {
        commands->rule = c.rule;
        grid.SetColData(c.column, COleVariant::i4(c.columnData));
        grid.SetEditable(c.editable == 0 ? 1 : 0);
        grid.SetComboList("stale");
        pointAt(grid, 1, c.column);
        grid.SetRow(1);
        grid.SetCol(c.column);
        controller()->onGridAfterSelChange(1, 1, 1, c.column);
        EXPECT_EQ(grid.GetEditable(), c.editable) << c.name;
        EXPECT_EQ(std::string(grid.GetComboList()), c.list) << c.name;
    }
}

TEST_F(RegisterSteps, TheDrawingNumberReminder) {
    dlg = openDialog();
    ASSERT_NE(dlg, nullptr);
    std::vector<rz::MessageBoxCall> calls;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        calls.push_back(call);
        return IDOK;
    });
    EXPECT_TRUE(controller()->onStepDrawingNumberCheck());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "図面表題欄の図面番号と図面情報の図面番号が一致しているか確認してください。");
    EXPECT_EQ(calls[0].caption, "確認");
    EXPECT_EQ(calls[0].type & MB_ICONMASK, MB_ICONINFORMATION);
    EXPECT_EQ(dlg->getCurrentStep(), 5);
}

TEST_F(RegisterSteps, TheXmlCheckRunsEveryRowAndCountsOnlyWhenItEnds) {
    const std::string conf = rz::join(CoreMain::getMasterPath(product), "CONF");
    ASSERT_TRUE(rz::createFolderTree(conf));
    rz::test::writeFile(rz::join(conf, "HTML_CADCHKRESHINAGATA.html"), "<table>$CHK_HONBUN</table>\r\n");
    const std::string report = CHacchuzuXmlViewDlg::reportPath();
    struct Case {
        const char* name;
        int drawings;
        int answer;
        int failOn;  // position of the drawing the engine fails on, 0 none
        bool answered, done, reported;
        size_t seen;
        int current;
    };
    // lint-ids: specified data
    const Case cases[] = {
        {"No", 3, IDNO, 0, true, false, false, 0, 3},
        {"Yes", 3, IDYES, 0, true, true, true, 3, 6},
        {"no rows", 0, IDYES, 0, true, true, true, 0, 6},
        {"engine throws on row 2", 3, IDYES, 2, false, false, false, 2, 6},
    };
    for (const Case& c : cases) {
        closeDialog();
        for (IRoroz* object : made) dmTree->remove(object->getTreeMainRef());
        made.clear();
        ::DeleteFile(report.c_str());
        for (int i = 1; i <= c.drawings; ++i)
            made.push_back(drawing("d" + std::to_string(i) + ".p21", {}, i == 3));
        dlg = openDialog();
        ASSERT_NE(dlg, nullptr);
        std::vector<IRoroz*> seen;
        IRoroz* failOn = c.failOn != 0 ? made[static_cast<size_t>(c.failOn - 1)] : nullptr;
        rules->rule.checkerRole = [&seen, failOn](IRule* rule) { return new RecordingChecker(rule, &seen, failOn); };
        work->unXmlCheck();
        records.clear();
        boxes.clear();
        scriptBoxes({c.answer});
        EXPECT_EQ(controller()->onStepXmlCheck(), c.answered) << c.name;
        EXPECT_EQ(work->IsXmlChecked(), c.done) << c.name;
        EXPECT_EQ(seen.size(), c.seen) << c.name << ": every row, the discarded copy too";
        std::string text;
        EXPECT_EQ(rz::readWholeFile(report, text), c.reported) << c.name;
        EXPECT_EQ(dlg->getCurrentStep(), c.current) << c.name;
        if (c.failOn != 0) {
            ASSERT_EQ(boxes.size(), 2u) << c.name;
            EXPECT_EQ(boxes[1], "Drawingのデータチェックに失敗しました｡");
            EXPECT_TRUE(logged("Drawingのデータチェックに失敗しました｡"));
        } else {
            EXPECT_EQ(boxes.size(), 1u) << c.name;
        }
    }
}

TEST_F(RegisterSteps, TheFileFilterListsTheDrawingExtensions) {
    dlg = openDialog();
    ASSERT_NE(dlg, nullptr);
    std::string filter;
    controller()->getDrawingFileFilter(filter);
    EXPECT_EQ(filter, "すべてのファイル(*.*)|*.*||") << "no extension master";
    const std::string path = rz::join(dir, "EXT.XML");
    rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<extmaster><example><object><rorozID/>"
                              "<ext note=\"\"/></object></example><object><rorozID>2003</rorozID><ext>P21</ext>"
                              "<ext>SFC</ext></object></extmaster>\n");
    auto* extensions = new IMaster(MASTER_TYPE{product, MASTER_EXT});
    ASSERT_TRUE(extensions->load(path, true));
    rules->rule.masters[MASTER_EXT] = extensions;
    controller()->getDrawingFileFilter(filter);
    EXPECT_EQ(filter, "図面ファイル(*.P21,*.SFC)|*.P21;*.SFC|すべてのファイル(*.*)|*.*||");
}

TEST_F(RegisterSteps, AddedFilesAreRegisteredTickedAndListed) {
    rows(1);
    const std::string fresh = rz::join(dir, "new.p21"), missing = rz::join(dir, "gone.p21");
    rz::test::writeFile(fresh, "x");
    rz::test::writeFile(rz::join(dir, "refused.p21"), "x");
    commands->register_ = [&](const std::string& path) -> unsigned int {
        if (rz::fileName(path) == "refused.p21") return 0;
        IRoroz* added = dmObjects->create(ROROZ_TYPE{product, kDrawing, ROLE_REALFILE | ROLE_XMLDATA}, 0);
        getRole<DmRorozXmlData>(added, ROLE_XMLDATA)->setSectionType(2);
        getRole<DmRorozXmlData>(added, ROLE_XMLDATA)->initData();
        dmTree->appendChild(added, root->getTreeMainRef());
        made.push_back(added);
        return added->getID();
    };
    // the open dialog: into the test's folder, then the names; the missing one is still taken
    int typed = 0;
    rz::setModalHook([&](const rz::ModalEvent& event) {
        if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
        SetDlgItemText(event.window, RZ_OFN_NAME, typed++ == 0 ? dir.c_str() : "\"refused.p21\" \"new.p21\" \"gone.p21\"");
        SendMessage(event.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    work->doXmlCheck();
    EXPECT_TRUE(controller()->onStepFileAppend());
    rz::setModalHook(nullptr);
    EXPECT_EQ(commands->runs(Command::FileRegister).size(), 2u) << "the missing path is skipped";
    EXPECT_TRUE(logged(missing));
    ASSERT_EQ(made.size(), 2u) << "the refused file is left out, the next one added";
    EXPECT_TRUE(work->IsSaveList(made[1]->getID())) << "the new drawing is ticked";
    WorkAreaManager::WorkAreaObject* listed = work->getWorkAreaObject(made[1]->getID());
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->path, rz::upperPath(fresh));
    EXPECT_EQ(listed->kind, 3u);
    EXPECT_EQ(listed->mediaNo, 1u);
    EXPECT_FALSE(work->IsXmlChecked());
    EXPECT_EQ(dlg->getCurrentStep(), 4);
}

TEST_F(RegisterSteps, RemovingAsksOnceForAMissingFileAndRemovesAsOneMacro) {
    rows(3);
    ::DeleteFile(getRole<RorozRealFile>(made[1], ROLE_REALFILE)->getPath().c_str());
    mark({1, 2, 3});
    scriptBoxes({IDYES, IDNO});
    EXPECT_FALSE(controller()->onFileRemove()) << "No to the missing file";
    EXPECT_TRUE(commands->runs(Command::FileRemove).empty());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "選択されたファイルを削除します。よろしいですか？");
    EXPECT_EQ(boxes[1].find("ファイルが存在しません。そのままXMLの情報のみ削除しますか？\nファイル："), 0u);

    boxes.clear();
    scriptBoxes({IDYES, IDYES});
    EXPECT_TRUE(controller()->onFileRemove());
    EXPECT_EQ(boxes.size(), 2u) << "asked once for the missing file";
    const std::vector<CommandRun> removed = commands->runs(Command::FileRemove);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].objects, made);
    EXPECT_TRUE(FileInfoGetter::isExist(getRole<RorozRealFile>(made[0], ROLE_REALFILE)->getPath()));

    boxes.clear();
    mark({});
    scriptBoxes({});
    EXPECT_TRUE(controller()->onFileRemove());
    EXPECT_EQ(boxes, (std::vector<std::string>{"対象のファイルを選択してください。"}));
}

TEST_F(RegisterSteps, OpeningStartsOneCommandPerSelectedRowTopFirst) {
    rows(3);
    mark({3, 1});
    EXPECT_TRUE(controller()->onAppOpen());
    const std::vector<CommandRun> opened = commands->runs(Command::FileAppOpen);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].text, getRole<RorozRealFile>(made[0], ROLE_REALFILE)->getPath());
    EXPECT_EQ(opened[1].text, getRole<RorozRealFile>(made[2], ROLE_REALFILE)->getPath());
}

TEST_F(RegisterSteps, RowsMoveUpAndDownAsOneBlock) {
    rows(6);
    mark({3, 5});
    EXPECT_TRUE(controller()->onMoveUp());
    EXPECT_EQ(order(), idsOf({1, 3, 5, 2, 4, 6}));
    mark({5});
    EXPECT_TRUE(controller()->onMoveDown());
    EXPECT_EQ(order(), idsOf({1, 3, 5, 2, 6, 4})) << "no target: to the end";
}

TEST_F(RegisterSteps, MovesAreRefusedWhileSortedOrAcrossSubFolders) {
    struct Case {
        const char* name;
        std::vector<std::string> folders;  // 保存場所 of rows 1-3
        int sort;
        std::initializer_list<long> marked;
        bool up;
        const char* box;
    };
    // lint-ids: specified data
    const Case cases[] = {
        {"sorted", {"", "", ""}, 1, {2}, true, "ソート表示中は選択行を移動できません。"},
        {"first row up", {"", "", ""}, 0, {1}, true, "これ以上選択行を上に移動できません。"},
        {"last row down", {"", "", ""}, 0, {3}, false, "これ以上選択行を下に移動できません。"},
        {"case only", {"SUB", "sub", "Sub"}, 0, {2, 3}, true, nullptr},
        {"differing", {"A", "A", "B"}, 0, {2, 3}, true, "格納サブフォルダの異なる複数のファイルを一度に移動することはできません。"},
        {"into another folder", {"A", "B", "B"}, 0, {2, 3}, true, "格納サブフォルダが異なる位置へ移動することはできません。"},
    };
    for (const Case& c : cases) {
        closeDialog();
        for (IRoroz* object : made) dmTree->remove(object->getTreeMainRef());
        made.clear();
        for (int i = 0; i < 3; ++i)
            made.push_back(drawing("d" + std::to_string(i) + ".p21", {{"図面番号", std::to_string(i + 1)}, {"保存場所", c.folders[static_cast<size_t>(i)]}}));
        dlg = openDialog();
        ASSERT_NE(dlg, nullptr);
        subject()->setSortDirection(c.sort);
        mark(c.marked);
        boxes.clear();
        scriptBoxes({});
        const std::vector<unsigned int> before = order();
        const bool moved = c.up ? controller()->onMoveUp() : controller()->onMoveDown();
        EXPECT_EQ(moved, c.box == nullptr) << c.name;
        if (c.box != nullptr) {
            EXPECT_EQ(boxes, (std::vector<std::string>{c.box})) << c.name;
            EXPECT_EQ(order(), before) << c.name;
        } else {
            EXPECT_TRUE(boxes.empty()) << c.name;
            EXPECT_EQ(order(), idsOf({2, 3, 1})) << c.name;
        }
    }
}

TEST_F(RegisterSteps, TicksAndThePreviewSwitch) {
    dlg = openDialog();
    ASSERT_NE(dlg, nullptr);
    std::vector<unsigned int> saved{42};
    work->setSaveList(saved);
    EXPECT_FALSE(controller()->onCheckAll()) << "an empty register";
    work->getSaveList(saved);
    EXPECT_EQ(saved, (std::vector<unsigned int>{42})) << "nothing stored";
    closeDialog();

    rows(3);
    EXPECT_TRUE(controller()->onUncheckAll());
    work->getSaveList(saved);
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(controller()->onCheckAll());
    work->getSaveList(saved);
    EXPECT_EQ(saved.size(), 3u);

    work->setPreviewMode(true);
    dlg->CheckDlgButton(1143, BST_UNCHECKED);
    dlg->m_thumbnail.setCurrentItem(nullptr);
    EXPECT_TRUE(controller()->onPreviewCheck());
    EXPECT_FALSE(work->getPreviewMode());
    EXPECT_EQ(dlg->m_thumbnail.getCurrentItem(), nullptr) << "no thumbnail asked";
    dlg->CheckDlgButton(1143, BST_CHECKED);
    dlg->m_grid.Select(2, 1, 2, 1);
    EXPECT_TRUE(controller()->onPreviewCheck());
    EXPECT_TRUE(work->getPreviewMode());
    ASSERT_NE(dlg->m_thumbnail.getCurrentItem(), nullptr);
    EXPECT_EQ(dlg->m_thumbnail.getCurrentItem()->getRecord(), made[1]);
    dlg->m_thumbnail.stopConvertThread();
}

TEST_F(RegisterSteps, AFindingJumpsToItsCellOrItsRow) {
    rows(3);
    CListCtrl& list = dlg->m_checkList;
    list.DeleteAllItems();
    const long number = columnOf("図面番号");
    // lint-ids: specified data
    const struct {
        const char* element;
        int drawing;
        long row, left, right;
    } cases[] = {
        {"図面番号", 2, 2, number, number},
        {"ずっと長い項目名ではない何か", 3, 3, 0, dlg->m_grid.GetCols() - 1},
        {"", 1, 1, 0, dlg->m_grid.GetCols() - 1},
    };
    for (const auto& c : cases) {
        list.DeleteAllItems();
        const int item = list.InsertItem(0, "x");
        list.SetItemText(item, 3, c.element);
        list.SetItemData(item, made[static_cast<size_t>(c.drawing - 1)]->getID());
        list.SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
        dlg->m_grid.Select(1, 1, 1, 1);
        controller()->onResultListDblClick();
        EXPECT_EQ(dlg->m_grid.GetRow(), c.row) << c.element;
        EXPECT_EQ(std::min(dlg->m_grid.GetCol(), dlg->m_grid.GetColSel()), c.left) << c.element;
        EXPECT_EQ(std::max(dlg->m_grid.GetCol(), dlg->m_grid.GetColSel()), c.right) << c.element;
    }
}

TEST_F(RegisterSteps, SavingNeedsTheWorkFolderAndTheWizard) {
    rows(1);
    const std::string disk = rz::join(dir, "DISK1");
    work->getProperties().setProperty("TempPathDisk1", MasterItem(disk));
    scriptBoxes({});
    EXPECT_FALSE(controller()->saveIntermediateFile());
    EXPECT_EQ(boxes, (std::vector<std::string>{"作業フォルダが見つかりません。\n中間ファイルの保存ができませんでした。\n作業フォルダ:[" + disk + "]"}));
    EXPECT_TRUE(commands->runs(Command::DmTnxCreate).empty());

    // the folder is there but the wizard is gone: false without a box
    ASSERT_TRUE(rz::createFolderTree(disk));
    boxes.clear();
    EXPECT_FALSE(controller()->saveIntermediateFile());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(commands->runs(Command::DmTnxCreate).empty());
    EXPECT_FALSE(work->getTNXSaveMode());
}

TEST_F(RegisterSteps, ADrawingSelectedWhileAnotherConvertsShowsAtOnce) {
    rows(2);
    work->setPreviewMode(true);
    // a conversion is under way
    controller()->WindowProc(CDrawThumnailWnd::kConvertStarted, 0, 0);
    ASSERT_TRUE(controller()->isThumbnailThreadRunning());
    EXPECT_TRUE(controller()->showDrawingThumbnail(made[1]));
    ASSERT_NE(dlg->m_thumbnail.getCurrentItem(), nullptr);
    EXPECT_EQ(dlg->m_thumbnail.getCurrentItem()->getRecord(), made[1]);
    EXPECT_TRUE(dlg->m_thumbnail.isBusy());
    EXPECT_FALSE(dlg->m_thumbnail.isConverting()) << "no second worker";
    // the end repaints and frees the window
    controller()->WindowProc(CDrawThumnailWnd::kConvertEnded, 0, 0);
    EXPECT_FALSE(dlg->m_thumbnail.isBusy());
}

}  // namespace
