// The management-item settings dialog in a started product on the shipped master, opened as the
// Settings menu opens it: the chosen version's items by the display rule under a two-line
// caption, the choice lists from the example record, an edit written on Apply, the reset giving
// back the shipped file, Cancel after a change asking first; after a reading it only shows; a
// version without its schema master shows the grid's header only.
#include "support/RealRead.h"

#include "CSchemaMstDlg.h"

#include <tarrow/Command.h>
#include <tarrow/SchemaMstSubject.h>
#include <tarrow/SchemaMstWndController.h>
#include <tarrow/ShippedMaster.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>
#include <garnox/WorkdefMasterOperator.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>

#include <grid/grid.h>
#include <testkit/uidriver.h>
#include <win32/modal.h>
#include <win32/path.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <list>
#include <string>
#include <vector>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// Nothing creates a ModalState. Naming the member through a derived type passes the
// protected-access check, and the resulting member pointer then works on any CDialog. The flag is
// read instead of IsWindow because a dialog told to end can still have its window while the click
// that ended it is being handled.
struct ModalState : CDialog {
    static bool ended(CDialog& dialog) { return dialog.*(&ModalState::m_bContinueModal) == FALSE; }
};

// SendMessage returns after the dialog has handled the command, so the callers can read files and
// flags on the very next line. The command goes to the dialog and not through the button, so the
// button's being hidden or disabled does not stop it.
void click(HWND dialog, int id) {
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The cell typed as the grid's editor would: the edit's start, the new text, its end.
void typeCell(SchemaMstWndController* controller, CSchemaMstDlg& dlg, long row, long col, const char* text) {
    // A failed ASSERT leaves this helper and not the test that called it, so a null controller is
    // reported and the caller goes on with the cell untouched.
    ASSERT_NE(controller, nullptr);
    // Row, column and a false flag, shared by both events. The text is set between them, so the
    // controller sees the old cell at the start of the edit and the new one at its end.
    std::vector<COleVariant> args{COleVariant::i4(row), COleVariant::i4(col), COleVariant::boolean(false)};
    controller->onGridEvent(rz::grid::kBeforeEdit, args);
    dlg.m_grid.SetTextMatrix(row, col, text);
    controller->onGridEvent(rz::grid::kAfterEdit, args);
}

}  // namespace

TEST(RealRead, TheManagementItemSettingsEditApplyAndReset) {
    runRealReadChild("RealReadChild.TheManagementItemSettingsEditApplyAndReset");
}

TEST(RealReadChild, TheManagementItemSettingsEditApplyAndReset) {
    // The variable tells a run started through the RealRead test of the same name from a direct
    // one. Without it the body ends here as skipped, not as failed.
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    std::vector<std::string> boxes;
    int answer = IDOK;
    // The script holds answer by reference, so a later assignment changes the next reply.
    // MB_YESNOCANCEL is 3: a box of that type gets answer, while a plain OK box (0) or a yes/no
    // box (4) masks to 0 and gets IDOK.
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text + "|" + call.caption);
        return call.type & MB_YESNOCANCEL ? answer : IDOK;
    });
    // The "?" keeps the later comparison honest: if the dialog never opened, combo would stay
    // empty and could not equal example.
    std::string caption, info, path, shipped, afterApply, afterReset, combo, example = "?", itemName;
    std::vector<std::string> headers;
    long rows = 0;
    size_t changedAfterTwoEdits = 0;
    // Both flags start opposite to what is expected at the end, so a step that never ran shows up
    // as a failure.
    bool resetEnabledAfterReset = true, openAfterCancel = false;
    // The steps are only handed over here; they run inside the SendMessage further down, while the
    // dialog is modal. Everything they see is copied into the locals above, because the dialog is
    // gone when the checks are made.
    ui::driveModal({[&](HWND d) {
                        ui::pumpUntilIdle();
                        char text[512] = {};
                        GetWindowText(d, text, sizeof text);
                        caption = text;
                        GetDlgItemText(d, 1007, text, sizeof text);
                        info = text;
                        auto* dlg = dynamic_cast<CSchemaMstDlg*>(CWnd::FromHandle(d));
                        // An ASSERT in a step returns from that step alone; the checks after the
                        // dialog still run.
                        ASSERT_NE(dlg, nullptr);
                        // The frame's window table links the dialog to its subject and controller.
                        // The casts give null if another kind is registered, which the ASSERT here
                        // and the one in typeCell catch.
                        auto* model = dynamic_cast<SchemaMstSubject*>(real.windows->getWndType(dlg).mvc.subject);
                        ASSERT_NE(model, nullptr);
                        auto* controller =
                            dynamic_cast<SchemaMstWndController*>(real.windows->getWndType(dlg).mvc.controller);
                        ASSERT_NE(model->getSchemaMaster(), nullptr);
                        path = model->getSchemaMaster()->getPath();
                        // The baseline is the shipped counterpart of the file the dialog edits, so
                        // the same text serves to prove that Apply changed the working copy and
                        // that the reset undid it.
                        shipped = rz::test::readFile(tarrow::shippedMasterPath(kProduct, path));
                        for (int col = 0; col < 5; ++col)
                            headers.push_back(dlg->m_grid.GetTextMatrix(0, col).GetString());
                        rows = dlg->m_grid.GetRows();
                        combo = dlg->m_grid.GetColComboList(2).GetString();
                        {
                            // The expected choices are read from the very master the dialog holds.
                            // The block ends this operator before the edits begin.
                            SchemaMasterOperator schema(model->getSchemaMaster(), false);
                            ASSERT_TRUE(schema.initData());
                            example =
                                schema.getExampleElement().getParam(SchemaMasterOperator::SCM_REQUIRED).toString();
                        }
                        // Row 0 is the header, so more than one row is needed before row 1 can be
                        // read and edited.
                        ASSERT_GT(rows, 1);
                        itemName = dlg->m_grid.GetTextMatrix(1, 1).GetString();
                        // two edits of one master: listed once, written once on Apply
                        typeCell(controller, *dlg, 1, 4, "4");
                        typeCell(controller, *dlg, 1, 4, "5");
                        changedAfterTwoEdits = model->getChangedMasters().size();
                        click(d, 1003);
                        afterApply = rz::test::readFile(path);
                        // The reset asks first. answer is still IDOK at this point, so the script
                        // confirms whichever kind of box is shown.
                        click(d, 1004);
                        afterReset = rz::test::readFile(path);
                        resetEnabledAfterReset = IsWindowEnabled(GetDlgItem(d, 1004)) != FALSE;
                        // a change, then Cancel answered Cancel: the dialog stays
                        typeCell(controller, *dlg, 1, 4, "7");
                        // Set before the click, because the question is asked and answered while
                        // click is still running.
                        answer = IDCANCEL;
                        click(d, IDCANCEL);
                        // WM_NULL has no effect of its own; it gives the modal loop a message to
                        // wake up for, so that the next step gets its turn.
                        PostMessage(d, WM_NULL, 0, 0);
                    },
                    [&](HWND d) {
                        openAfterCancel = IsWindow(d) != FALSE;
                        // No drops the typed 7 and lets the dialog close, which the SendMessage
                        // below is waiting for.
                        answer = IDNO;
                        click(d, IDCANCEL);
                        PostMessage(d, WM_NULL, 0, 0);
                    }});
    // Blocks until the dialog has closed, running both steps on the way.
    EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::SchemaMst, 0), 1);
    // The hook and the box script refer to locals of this test, so both are removed before it
    // ends.
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
    EXPECT_EQ(caption, "管理項目設定");
    // rfind with position 0 can match at the very start only, which makes this a test for the
    // prefix.
    EXPECT_EQ(info.rfind(" 要領\t：", 0), 0u) << info;
    EXPECT_NE(info.find("\r\n DTD\t：  "), std::string::npos) << info;
    EXPECT_EQ(headers, (std::vector<std::string>{"カテゴリー", "項目名", "入力必須項目", "データ表現", "データ長"}));
    EXPECT_EQ(combo, example) << "the example record's choices";
    EXPECT_FALSE(itemName.empty());
    EXPECT_EQ(changedAfterTwoEdits, 1u);
    EXPECT_NE(afterApply, shipped) << "Apply wrote the master";
    // The 5 of the second edit must be the stored one, not the 4 it replaced.
    EXPECT_NE(afterApply.find("<データ長>5</データ長>"), std::string::npos);
    EXPECT_EQ(afterReset, shipped) << "the reset restored the shipped file";
    EXPECT_FALSE(resetEnabledAfterReset);
    EXPECT_TRUE(openAfterCancel);
    EXPECT_EQ(rz::test::readFile(path), shipped) << "No wrote nothing";
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "管理項目を初期化します。よろしいですか？|管理項目設定"),
              boxes.end());
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "設定情報が変更されています。保存しますか？|管理項目設定"),
              boxes.end());
}

TEST(RealRead, AfterAReadingTheManagementItemSettingsOnlyShow) {
    runRealReadChild("RealReadChild.AfterAReadingTheManagementItemSettingsOnlyShow");
}

TEST(RealReadChild, AfterAReadingTheManagementItemSettingsOnlyShow) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read(false));
    // The two masters are read after the reading and before the dialog opens, so a later
    // difference can come from the dialog alone.
    const std::string conf = rz::join(CoreMain::getMasterPath(kProduct), "CONF");
    const std::string common = rz::test::readFile(rz::join(conf, "COMMON.XML"));
    const std::string checks = rz::test::readFile(rz::join(conf, "ITEMCHECK.XML"));
    std::string applyText, note;
    std::vector<int> visible;
    bool closed = false, checkBoxes = true;
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        char text[64] = {};
        GetDlgItemText(d, 1003, text, sizeof text);
        applyText = text;
        GetDlgItemText(d, 1016, text, sizeof text);
        note = text;
        checkBoxes = (GetWindowLong(GetDlgItem(d, 1005), GWL_STYLE) & TVS_CHECKBOXES) != 0;
        // The order matters for the lists compared below: OK, Cancel, reset, Apply, note. Outside
        // the client edition {0, 0, 0, 1, 1} therefore means that just Apply, relabelled 閉じる, and
        // the note can be seen.
        for (int id : {IDOK, IDCANCEL, 1004, 1003, 1016}) visible.push_back(IsWindowVisible(GetDlgItem(d, id)));
        if (tarrow::kClientEdition) {
            // the client's OK stores (nothing was changed) and ends the dialog
            click(d, IDOK);
            auto* dlg = dynamic_cast<CDialog*>(CWnd::FromHandle(d));
            closed = dlg != nullptr && ModalState::ended(*dlg);
            // If the button did not end the dialog, Cancel does, so the test reports a failure
            // instead of hanging in the modal loop.
            if (!closed) click(d, IDCANCEL);
            return;
        }
        click(d, 1003);
        auto* dlg = dynamic_cast<CDialog*>(CWnd::FromHandle(d));
        closed = dlg != nullptr && ModalState::ended(*dlg);
        if (!closed) click(d, IDCANCEL);
    }});
    SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::SchemaMst, 0);
    rz::setModalHook(nullptr);
    EXPECT_FALSE(checkBoxes);
    if (tarrow::kClientEdition) {
        EXPECT_EQ(applyText, "適用(&A)");
        EXPECT_EQ(visible, (std::vector<int>{1, 1, 1, 1, 0}));
        EXPECT_TRUE(closed) << "OK ends the dialog";
        // without check boxes the item checks are not rewritten
        EXPECT_EQ(rz::test::readFile(rz::join(conf, "ITEMCHECK.XML")), checks);
        return;
    } else {
        EXPECT_EQ(applyText, "閉じる");
        EXPECT_EQ(note, "媒体読込後は編集不可です。");
        EXPECT_TRUE(closed) << "閉じる ends the dialog";
        EXPECT_EQ(visible, (std::vector<int>{0, 0, 0, 1, 1}));
    }
    EXPECT_EQ(rz::test::readFile(rz::join(conf, "COMMON.XML")), common);
    EXPECT_EQ(rz::test::readFile(rz::join(conf, "ITEMCHECK.XML")), checks);
}

// The shipped item-check master admits every guideline of every class, alone and with each of
// its versions, so that a reading finds what it found before the master was shipped.
TEST(RealRead, TheShippedItemCheckMasterAdmitsEveryGuideline) {
    runRealReadChild("RealReadChild.TheShippedItemCheckMasterAdmitsEveryGuideline");
}

TEST(RealReadChild, TheShippedItemCheckMasterAdmitsEveryGuideline) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    const std::string shipped =
        tarrow::shippedMasterPath(kProduct, rz::join(CoreMain::getMasterPath(kProduct), "CONF/ITEMCHECK.XML"));
    IMaster master(MASTER_TYPE{kProduct, MASTER_ITEMCHECK});
    ASSERT_TRUE(master.load(shipped, true)) << shipped;
    CommonMasterOperator checks(&master, false);
    ASSERT_TRUE(checks.initData());
    IMaster* works = CommonFunction::getCommonMaster(MASTER_WORKDEF);
    ASSERT_NE(works, nullptr);
    WorkdefMasterOperator workdef(works, false);
    ASSERT_TRUE(workdef.initData());
    SpecOperator spec;
    std::vector<std::string> missing;
    size_t admitted = 0;
    // A std::function, since the lambda has to call itself by name. From the empty path a name 国
    // gives /国, and 土木 below that gives /国/土木; a path for which getClassPath fails ends the
    // descent.
    std::function<void(const std::string&)> walk = [&](const std::string& path) {
        std::vector<std::string> names;
        if (!workdef.getClassPath(path.c_str(), names)) return;
        for (const std::string& name : names) {
            const std::string child = path + "/" + name;
            walk(child);
            // The descent has already happened, so skipping a path that the guideline tables do
            // not know loses none of the classes below it.
            if (!spec.setClassPath(child.c_str())) continue;
            std::vector<MasterData> records;
            checks.getData(records, child, "");
            std::vector<std::string> listed;
            for (const MasterData& record : records) {
                std::list<MasterItem> values;
                record.getParam(CommonMasterOperator::DRT_CONDITION, values);
                // One record may carry several conditions, so they are flattened into one list
                // before the lookup.
                for (const MasterItem& value : values) listed.push_back(value.toString());
            }
            std::vector<std::string> guidelines;
            spec.getSpecList(guidelines);
            for (const std::string& g : guidelines) {
                if (spec.getSpecID(g) == 0) continue;
                // A guideline 報告書 with versions H20_05 and H16_06 asks for three conditions: 報告書,
                // 報告書/H20_05 and 報告書/H16_06.
                std::vector<std::string> conditions{g};
                std::vector<std::string> versions;
                spec.getDateList(g.c_str(), versions);
                for (const std::string& v : versions) conditions.push_back(g + "/" + v);
                for (const std::string& c : conditions) {
                    if (std::find(listed.begin(), listed.end(), c) != listed.end()) {
                        ++admitted;
                    } else {
                        // Misses are collected with their class, so one run names them all.
                        missing.push_back(child + "\t" + c);
                    }
                }
            }
        }
    };
    walk("");
    std::string list;
    for (const std::string& m : missing) list += m + "\n";
    EXPECT_TRUE(missing.empty()) << list;
    // Without this an empty walk would find nothing missing and pass.
    EXPECT_GT(admitted, 0u);
}

// The version shown first loses its schema master file: the grid keeps only its header row, the
// caption names no schema, nothing is held for the version and Cancel closes without a question.
TEST(RealRead, AVersionWithoutItsSchemaMasterShowsTheHeaderOnly) {
    runRealReadChild("RealReadChild.AVersionWithoutItsSchemaMasterShowsTheHeaderOnly");
}

TEST(RealReadChild, AVersionWithoutItsSchemaMasterShowsTheHeaderOnly) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    std::vector<std::string> boxes;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text + "|" + call.caption);
        return IDNO;
    });
    struct Seen {
        std::string path, info, header;
        long rows = 0;
        bool held = false, closed = false;
    };
    // Opens the dialog, notes what it shows and cancels it. Running the same steps with and
    // without the file makes the two results comparable.
    auto open = [&]() {
        Seen seen;
        ui::driveModal({[&](HWND d) {
            ui::pumpUntilIdle();
            char text[512] = {};
            GetDlgItemText(d, 1007, text, sizeof text);
            seen.info = text;
            auto* dlg = dynamic_cast<CSchemaMstDlg*>(CWnd::FromHandle(d));
            ASSERT_NE(dlg, nullptr);
            auto* model = dynamic_cast<SchemaMstSubject*>(real.windows->getWndType(dlg).mvc.subject);
            ASSERT_NE(model, nullptr);
            seen.held = model->getSchemaMaster() != nullptr;
            if (seen.held) seen.path = model->getSchemaMaster()->getPath();
            seen.rows = dlg->m_grid.GetRows();
            seen.header = dlg->m_grid.GetTextMatrix(0, 1).GetString();
            click(d, IDCANCEL);
            // A question would be answered No and the dialog could still end, so this flag alone
            // does not prove a silent close; the empty boxes list does.
            seen.closed = ModalState::ended(*dlg);
        }});
        EXPECT_EQ(SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::SchemaMst, 0), 1);
        rz::setModalHook(nullptr);
        return seen;
    };
    const Seen before = open();
    ASSERT_TRUE(before.held);
    ASSERT_GT(before.rows, 1);
    const std::string text = rz::test::readFile(before.path);
    // Were the file still there, the second opening would prove nothing, hence an ASSERT.
    ASSERT_EQ(std::remove(rz::osPath(before.path).c_str()), 0);
    const Seen without = open();
    // Put back before the checks, so their outcome has no bearing on the restored file.
    rz::test::writeFile(before.path, text);
    rz::setMessageBoxScript({});
    EXPECT_FALSE(without.held);
    EXPECT_EQ(without.rows, 1) << "the header row only";
    EXPECT_EQ(without.header, "項目名");
    EXPECT_EQ(without.info.find("DTD"), std::string::npos) << without.info;
    EXPECT_TRUE(without.closed);
    // The message is evaluated on failure only, so front() is not reached while the list is empty.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}
