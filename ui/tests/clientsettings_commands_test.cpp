// What the client edition's settings dialogs send their models, in a started product on the
// shipped master: Delete on a note of the client's drawing guideline (and on the header row or
// the extension column), a note typed and confirmed with OK (the extension master as written),
// the management items' Delete on an empty cell and on a value, and OK after a reading.
#include <tarrow/Edition.h>

#if TARROW_CLIENT_EDITION

#include "support/RealRead.h"
#include "support/SpecTreeVersion.h"

#include "CExtSettingDlg.h"
#include "CSchemaMstDlg.h"

#include <tarrow/Command.h>
#include <tarrow/ExtSettingSubject.h>
#include <tarrow/ExtSettingWndController.h>
#include <tarrow/SchemaMstSubject.h>
#include <tarrow/SchemaMstWndController.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <fennix/CommandParameter.h>
#include <fennix/Observer.h>
#include <fennix/Subject.h>
#include <fennix/TParameter.h>
#include <garnox/SchemaMaster.h>

#include <grid/grid.h>
#include <testkit/uidriver.h>
#include <win32/input.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/treeview.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <ostream>
#include <string>
#include <vector>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

void click(HWND dialog, int id) {
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

struct ModalState : CDialog {
    static bool ended(CDialog& dialog) { return dialog.*(&ModalState::m_bContinueModal) == FALSE; }
};

// A request a model took: its number and the text it carries for the changed cell ("ExtNote" or
// "SchemaData"; "-" without one).
struct Sent {
    unsigned int id;
    std::string text;
    bool operator==(const Sent& other) const { return id == other.id && text == other.text; }
};

void PrintTo(const Sent& sent, std::ostream* out) { *out << std::hex << "0x" << sent.id << " \"" << sent.text << "\""; }

// Attached last to a dialog's model: every request the model took, in order. The model owns it;
// what it saw stays in the test's list.
class SentLog : public Observer {
public:
    explicit SentLog(std::vector<Sent>& into) : m_into(into) {}
    bool update(CommandParameter* parameter) override {
        if (parameter == nullptr) return true;
        std::string text = "-";
        for (const char* key : {"ExtNote", "SchemaData"})
            if (parameter->isExistParameter(key)) text = getTParameter<std::string>(parameter, key)->getValue();
        m_into.push_back(Sent{parameter->getType().commandID, text});
        return true;
    }

private:
    std::vector<Sent>& m_into;
};

void logSent(WindowManager& windows, CWnd* dialog, std::vector<Sent>& into) {
    Subject* model = windows.getWndType(dialog).mvc.subject;
    ASSERT_NE(model, nullptr);
    model->attachObserver(new SentLog(into));
}

template <class Dlg, class Controller>
void pressDelete(Dlg& dlg, Controller& controller, long row, long col) {
    auto& grid = dlg.m_grid;
    grid.SetRow(row);
    grid.SetCol(col);
    MSG key{grid.GetSafeHwnd(), WM_KEYDOWN, VK_DELETE, 0, 0, {0, 0}};
    controller.PreTranslateMessage(&key);
}

std::string masterFile(const char* relative) { return rz::join(CoreMain::getMasterPath(kProduct), relative); }

// The client's drawing guideline of 2007/04 with an extension master of the test's own: a note
// on every row, the drawings' two forms in rows 2 and 3.
const char* const kDrawingExt = "VESK/DRAWING/H19_04/EXT.XML";
const char kOwnExt[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<extmaster>
  <example><object><rorozID/><ext note=""/></object></example>
  <object><rorozID>3001</rorozID><ext note="index">XML</ext></object>
  <object><rorozID>3003</rorozID><ext note="p21 drawing">P21</ext><ext note="sfc drawing">SFC</ext></object>
</extmaster>
)";

// The extension settings opened by their command with the client's drawing guideline shown,
// `act` run on the dialog and its controller, then Cancel (answered No) unless `act` ended it.
void onDrawingExtensions(RealReadFrame& real, std::vector<Sent>& sent,
                         const std::function<void(HWND, CExtSettingDlg&, ExtSettingWndController&)>& act) {
    rz::setMessageBoxScript([](const rz::MessageBoxCall&) { return IDNO; });
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        auto* dlg = dynamic_cast<CExtSettingDlg*>(CWnd::FromHandle(d));
        [&] {
            ASSERT_NE(dlg, nullptr);
            const WindowManager::WindowType record = real.windows->getWndType(dlg);
            auto* controller = dynamic_cast<ExtSettingWndController*>(record.mvc.controller);
            auto* model = dynamic_cast<ExtSettingSubject*>(record.mvc.subject);
            ASSERT_NE(controller, nullptr);
            ASSERT_NE(model, nullptr);
            selectClass(dlg->m_categoryTree, {"発注者", "土木", "設計"});
            ASSERT_NE(model->getFirstMaster(), nullptr);
            const std::string path = model->getFirstMaster()->getPath();
            ASSERT_EQ(path.substr(path.size() - 14), "H19_04/EXT.XML") << path;
            ASSERT_EQ(dlg->m_grid.GetRows(), 4);
            logSent(*real.windows, dlg, sent);
            act(d, *dlg, *controller);
        }();
        if (dlg == nullptr || !ModalState::ended(*dlg)) click(d, IDCANCEL);
    }});
    SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::ExtSetting, 0);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
}

}  // namespace

TEST(RealRead, DeleteOnAClientNoteClearsItAndElsewhereSendsNothing) {
    runRealReadChild("RealReadChild.DeleteOnAClientNoteClearsItAndElsewhereSendsNothing");
}

TEST(RealReadChild, DeleteOnAClientNoteClearsItAndElsewhereSendsNothing) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    rz::test::writeFile(masterFile(kDrawingExt), kOwnExt);
    // the extension column is 1 and the note column 2 in the client's folder grid
    const struct {
        const char* name;
        long row, col;
        std::vector<Sent> sent;
        const char* note;  // the note of row 2 afterwards
    } cases[] = {{"row 2's note", 2, 2, {{Command::ExtNoteChanged, ""}}, ""},
                 {"the header row", 0, 2, {}, "p21 drawing"},
                 {"the extension column", 2, 1, {}, "p21 drawing"}};
    for (const auto& c : cases) {
        std::vector<Sent> log, sent;
        long current = -1;
        std::string note = "?", header = "?", ext = "?";
        bool modified = false;
        onDrawingExtensions(real, log, [&](HWND, CExtSettingDlg& dlg, ExtSettingWndController& controller) {
            pressDelete(dlg, controller, c.row, c.col);
            sent = log;
            current = dlg.m_grid.GetRow();
            note = dlg.m_grid.GetTextMatrix(2, 2).GetString();
            header = dlg.m_grid.GetTextMatrix(0, 2).GetString();
            ext = dlg.m_grid.GetTextMatrix(2, 1).GetString();
            modified = dlg.m_modified;
        });
        EXPECT_EQ(current, c.row) << c.name;
        EXPECT_EQ(sent, c.sent) << c.name;
        EXPECT_EQ(note, c.note) << c.name;
        EXPECT_EQ(header, "備考") << c.name;
        EXPECT_EQ(ext, "P21") << c.name;
        EXPECT_EQ(modified, !c.sent.empty()) << c.name;
    }
    EXPECT_EQ(rz::test::readFile(masterFile(kDrawingExt)), kOwnExt) << "each dialog ended with Cancel and No";
}

TEST(RealRead, AClientNoteTypedAndOkWritesTheExtensionMaster) {
    runRealReadChild("RealReadChild.AClientNoteTypedAndOkWritesTheExtensionMaster");
}

TEST(RealReadChild, AClientNoteTypedAndOkWritesTheExtensionMaster) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    rz::test::writeFile(masterFile(kDrawingExt), kOwnExt);
    std::vector<Sent> log, sent;
    bool ended = false;
    onDrawingExtensions(real, log, [&](HWND d, CExtSettingDlg& dlg, ExtSettingWndController& controller) {
        COleVariant cancel = COleVariant::boolean(false);
        std::vector<COleVariant> at = {COleVariant::i4(3), COleVariant::i4(2), COleVariant::byRef(&cancel)};
        controller.onGridEvent(rz::grid::kBeforeEdit, at);
        dlg.m_grid.SetTextMatrix(3, 2, "sfc for the archive");
        controller.onGridEvent(rz::grid::kAfterEdit, at);
        click(d, IDOK);
        sent = log;
        ended = ModalState::ended(dlg);
    });
    EXPECT_EQ(sent, (std::vector<Sent>{{Command::ExtNoteChanged, "sfc for the archive"}, {Command::ExtApply, "-"}}));
    EXPECT_TRUE(ended);
    EXPECT_EQ(rz::test::readFile(masterFile(kDrawingExt)),
              rz::test::readFile(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/client_ext_note_saved.xml"));
}

namespace {

// The management-item settings opened by their command, `act` run on the dialog and its
// controller with the model's requests logged, then Cancel (answered No) unless `act` ended it.
void onManagementItems(RealReadFrame& real, std::vector<Sent>& sent,
                       const std::function<void(HWND, CSchemaMstDlg&, SchemaMstWndController&)>& act) {
    rz::setMessageBoxScript([](const rz::MessageBoxCall&) { return IDNO; });
    ui::driveModal({[&](HWND d) {
        ui::pumpUntilIdle();
        auto* dlg = dynamic_cast<CSchemaMstDlg*>(CWnd::FromHandle(d));
        [&] {
            ASSERT_NE(dlg, nullptr);
            auto* controller = dynamic_cast<SchemaMstWndController*>(real.windows->getWndType(dlg).mvc.controller);
            ASSERT_NE(controller, nullptr);
            logSent(*real.windows, dlg, sent);
            act(d, *dlg, *controller);
        }();
        if (dlg == nullptr || !ModalState::ended(*dlg)) click(d, IDCANCEL);
    }});
    SendMessage(real.frame->GetSafeHwnd(), WM_USER, MenuCommand::SchemaMst, 0);
    rz::setModalHook(nullptr);
    rz::setMessageBoxScript({});
}

}  // namespace

// The client's drawing guideline of 2007/04, its schema master given one item with a data length
// of 20 and one without: Delete on the empty cell sends nothing, on "20" the emptied value and
// then the clear.
TEST(RealRead, DeleteOnAClientItemCellSendsTheEmptiedValueThenTheClear) {
    runRealReadChild("RealReadChild.DeleteOnAClientItemCellSendsTheEmptiedValueThenTheClear");
}

TEST(RealReadChild, DeleteOnAClientItemCellSendsTheEmptiedValueThenTheClear) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    const std::string schema = masterFile("DOBOKU/DRAWING/H16_06/SCHEMAMST.XML");
    std::string text = rz::test::readFile(schema);
    for (const auto& edit : {std::make_pair("<データ長>30</データ長>", "<データ長>20</データ長>"),
                             std::make_pair("<データ長>12</データ長>", "<データ長/>")}) {
        const size_t at = text.find(edit.first);
        ASSERT_NE(at, std::string::npos) << edit.first;
        text.replace(at, std::string(edit.first).size(), edit.second);
    }
    rz::test::writeFile(schema, text);
    std::vector<Sent> log;
    struct Seen {
        std::vector<Sent> sent;
        std::string cell = "?";
        bool modified = false;
    } empty, twenty;
    std::string shown;
    onManagementItems(real, log, [&](HWND, CSchemaMstDlg& dlg, SchemaMstWndController& controller) {
        selectClass(dlg.m_categoryTree, {"発注者", "土木", "設計"});
        HTREEITEM version = versionItem(dlg.m_specTree, "DRAWING.XML", "2007/04");
        ASSERT_NE(version, nullptr);
        dlg.m_specTree.SelectItem(version);
        ui::pumpUntilIdle();
        auto* model = dynamic_cast<SchemaMstSubject*>(real.windows->getWndType(&dlg).mvc.subject);
        ASSERT_TRUE(model != nullptr && model->getSchemaMaster() != nullptr);
        shown = model->getSchemaMaster()->getPath();
        long twentyRow = -1, emptyRow = -1;
        for (long row = 1; row < dlg.m_grid.GetRows(); ++row) {
            const std::string name = dlg.m_grid.GetTextMatrix(row, 1).GetString();
            if (name == "適用要領基準") twentyRow = row;
            if (name == "図面ファイル名") emptyRow = row;
        }
        ASSERT_GT(twentyRow, 0);
        ASSERT_GT(emptyRow, 0);
        ASSERT_EQ(std::string(dlg.m_grid.GetTextMatrix(twentyRow, 4).GetString()), "20");
        ASSERT_EQ(std::string(dlg.m_grid.GetTextMatrix(emptyRow, 4).GetString()), "");
        log.clear();
        pressDelete(dlg, controller, emptyRow, 4);
        empty = Seen{log, dlg.m_grid.GetTextMatrix(emptyRow, 4).GetString(), dlg.m_modified};
        log.clear();
        pressDelete(dlg, controller, twentyRow, 4);
        twenty = Seen{log, dlg.m_grid.GetTextMatrix(twentyRow, 4).GetString(), dlg.m_modified};
    });
    EXPECT_NE(shown.find("H16_06/SCHEMAMST.XML"), std::string::npos) << shown;
    EXPECT_TRUE(empty.sent.empty()) << ::testing::PrintToString(empty.sent);
    EXPECT_EQ(empty.cell, "");
    EXPECT_FALSE(empty.modified);
    EXPECT_EQ(twenty.sent, (std::vector<Sent>{{Command::SchemaValueChanged, ""}, {Command::SchemaCellCleared, "-"}}));
    EXPECT_EQ(twenty.cell, "");
    EXPECT_TRUE(twenty.modified);
    EXPECT_EQ(rz::test::readFile(schema), text) << "Cancel answered No wrote nothing";
}

TEST(RealRead, AfterAReadingTheClientsManagementItemOkSendsApply) {
    runRealReadChild("RealReadChild.AfterAReadingTheClientsManagementItemOkSendsApply");
}

TEST(RealReadChild, AfterAReadingTheClientsManagementItemOkSendsApply) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read(false));
    std::vector<Sent> log, sent;
    bool ended = false;
    onManagementItems(real, log, [&](HWND d, CSchemaMstDlg& dlg, SchemaMstWndController&) {
        click(d, IDOK);
        sent = log;
        ended = ModalState::ended(dlg);
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(sent, (std::vector<Sent>{{Command::SchemaApply, "-"}}));
}

#endif
