// The catalogue dialog's model and the choice of an output file: which management files are
// offered, the file-save choice that outlives a dialog, and where a Save As answer sends the
// output and which file a run then produces.
#include "TarrowFixture.h"
#include <tarrow/Command.h>
#include "support/BigIcon.h"
#include "support/OutputDialogs.h"

#include "CInspectionMakeDlg.h"
#include "CInspectionOutputDlg.h"
#include "CTableOutputDlg.h"

#include <tarrow/Edition.h>
#include <tarrow/InspectionMakeWndController.h>
#include <tarrow/OutputFiles.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/TableOutputSubject.h>
#include <tarrow/TableOutputSubjectFilter.h>
#include <tarrow/TableOutputWndController.h>
#include <tarrow/TableOutputWndFactory.h>

#include <fennix/ControllerManager.h>
#include <fennix/MidWndController.h>

#include <testkit/uidriver.h>
#include <win32/combobox.h>
#include <win32/commdlg.h>
#include <win32/dialog.h>
#include <win32/modal.h>

#include <filesystem>
#include <set>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

TEST(CatalogueFiles, OfferedByTheirSpecAndMainControlName) {
    struct Case {
        const char* name;
        unsigned int spec;
        const char* control;
        const char* main;
        bool offered;
    } cases[] = {
        {"spec 1 other than its main", 1, "REPORT.XML", "INDEX_D.XML", true},
        {"spec 1 holding its main", 1, "INDEX_D.XML", "INDEX_D.XML", false},
        {"spec 1 holding it inside", 1, "XINDEX_D.XMLX", "INDEX_D.XML", false},
        {"spec 1 default", 1, "default", "INDEX_D.XML", false},
        {"spec 2 always", 2, "anything", "", true},
        {"other spec, its main", 3, "drawing.xml", "DRAWING.XML", true},
        {"other spec, not its main", 3, "PLAN.XML", "DRAWING.XML", false},
        {"other spec, default", 3, "Default", "DEFAULT", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableOutputSubjectFilter::isOffered(c.spec, c.control, c.main), c.offered) << c.name;
    }
}

// The inspection-making catalogue's rule packs: the general edition keeps those named after their
// specification's main control name, the client edition those that are not.
TEST(CatalogueRules, ChosenBySpecAndMainControlNamePerEdition) {
    struct Case {
        const char* name;
        unsigned int spec;
        const char* control;
        const char* main;
        bool general;
        bool client;
    } cases[] = {
        {"spec 2", 2, "ZUMEN.XML", "DRAWING.XML", true, true},
        {"spec 1 holding its main", 1, "INDEX_D.XML", "INDEX_D.XML", true, true},
        {"main name contained", 3, "XDRAWING.XML", "DRAWING.XML", true, false},
        {"main name not contained", 3, "PLAN.XML", "DRAWING.XML", false, true},
        {"control name default", 3, "DEFAULT", "DRAWING.XML", false, false},
        {"main name default", 3, "PLAN.XML", "default", false, false},
        {"no main name", 3, "PLAN.XML", "", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InspectionMakeWndController::isCatalogueRule(c.spec, c.control, c.main),
                  tarrow::kClientEdition ? c.client : c.general)
            << c.name;
    }
}

TEST_F(TarrowFixture, TheFileSaveChoiceOutlivesItsDialog) {
    TableOutputSubject subject(product);
    TableOutputSubjectFilter filter(&subject);
    EXPECT_FALSE(filter.get(nullptr));
    CommandParameter other(COMMAND_TYPE{product, Command::CatalogueRun, 0});
    other.setParameter("Generalbool", new TParameter<bool>(true));
    EXPECT_FALSE(filter.get(&other));
    EXPECT_FALSE(TableOutputSubjectFilter::getFileSaveFlag());
    for (bool ticked : {true, false, true}) {
        CommandParameter save(COMMAND_TYPE{product, Command::CatalogueFileSave, 0});
        save.setParameter("Generalbool", new TParameter<bool>(ticked));
        EXPECT_TRUE(filter.get(&save));
        TableOutputSubjectFilter later(&subject);
        EXPECT_EQ(TableOutputSubjectFilter::getFileSaveFlag(), ticked) << "a later dialog starts so";
    }
    CommandParameter reset(COMMAND_TYPE{product, Command::CatalogueFileSave, 0});
    reset.setParameter("Generalbool", new TParameter<bool>(false));
    filter.get(&reset);
}

// The catalogue's factory: the dialog's management-file list is the list of a group of its own,
// kept by the dialog's controller as child window 1 and in no manager; the catalogue's controller
// and subject are in theirs; tearing the window down leaves nothing in either.
TEST_F(TarrowFixture, TheCatalogueKeepsItsFileListGroupInItsController) {
    auto* controllers = new ControllerManager(MANAGER_TYPE{product, MANAGER_CONTROLLER});
    add(MANAGER_CONTROLLER, controllers);
    TableOutputWndFactory factory;
    WindowManager::WindowType made = factory.createWindow(0);
    auto* dialog = dynamic_cast<CTableOutputDlg*>(made.wnd);
    ASSERT_NE(dialog, nullptr);
    auto* controller = dynamic_cast<TableOutputWndController*>(static_cast<MidWndController*>(made.mvc.controller));
    ASSERT_NE(controller, nullptr);
    const WindowManager::WindowType list = controller->getWindowType(1);
    ASSERT_NE(dialog->m_fileList, nullptr);
    EXPECT_EQ(list.wnd, dialog->m_fileList);
    ASSERT_NE(list.mvc.subject, nullptr);
    ASSERT_NE(list.mvc.observer, nullptr);
    auto* listController = static_cast<MidWndController*>(list.mvc.controller);  // only compared afterwards
    ASSERT_NE(listController, nullptr);
    EXPECT_EQ(controllers->removeWndController(listController), nullptr) << "the list's group is in no manager";
    EXPECT_FALSE(tarrowChanges->removeSubject(list.mvc.subject));
    EXPECT_EQ(controllers->removeWndController(controller), controller);
    controllers->appendWndController(controller);
    EXPECT_TRUE(tarrowChanges->removeSubject(made.mvc.subject)) << "the catalogue hears the change manager";
    tarrowChanges->appendSubject(made.mvc.subject);

    EXPECT_TRUE(factory.destroyWindow(made));
    EXPECT_EQ(controllers->removeWndController(controller), nullptr);
    EXPECT_FALSE(tarrowChanges->removeSubject(made.mvc.subject));
}

// The Save As dialog answered with a filter (1 HTML, 2 XML) and a typed name.
TEST(CatalogueFiles, TheSaveAsAnswerGivesTheOutputAndTheProducedFile) {
    const std::string folder = rz::test::makeTempDir("Output");
    struct Case {
        const char* name;
        int filter;
        const char* typed;
        const char* output;
        SAVE_TYPE type;
        const char* produced;
    } cases[] = {
        {"HTML keeps the chosen name", 1, "report.html", "REPORT.HTML.XML", SAVE_HTML, "REPORT.HTML"},
        {"HTML without extension", 1, "mokuroku", "MOKUROKU.HTML.XML", SAVE_HTML, "MOKUROKU.HTML"},
        {"XML as chosen", 2, "list.xml", "LIST.XML", SAVE_XML, "LIST.XML"},
        {"XML of another name", 2, "list.htm", "LIST.HTM.XML", SAVE_XML, "LIST.HTM.XML"},
    };
    for (const Case& c : cases) {
        ui::driveModal({[&](HWND d) {
            answerSaveAs(d, c.filter, folder + "/" + c.typed);
        }});
        std::string output = "unchanged";
        SAVE_TYPE type = c.type == SAVE_HTML ? SAVE_XML : SAVE_HTML;
        ASSERT_TRUE(tarrow::chooseOutputFile(nullptr, "MOKUROKU", output, type)) << c.name;
        rz::setModalHook(nullptr);
        // the folder keeps its spelling; only the file name is upper-cased
        EXPECT_EQ(output, folder + "/" + c.output) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(tarrow::producedFile(output, type), folder + "/" + c.produced) << c.name;
    }

    ui::driveModal({[&](HWND d) { SendMessage(d, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }});
    std::string output = "kept";
    SAVE_TYPE type = SAVE_XML;
    EXPECT_FALSE(tarrow::chooseOutputFile(nullptr, "MOKUROKU", output, type));
    rz::setModalHook(nullptr);
    EXPECT_EQ(output, "kept");
    EXPECT_EQ(type, SAVE_XML);
}

// Each inspection-document dialog shows its own big icon: 32 x 32, from the library's resources.
TEST_F(TarrowFixture, TheInspectionDocumentDialogsShowTheirBigIcons) {
    CTableOutputDlg catalogue;
    CInspectionMakeDlg items;
    CInspectionOutputDlg results;
    struct Case {
        const char* name;
        CDialog* dialog;
        UINT template_;
        int icon;
    } cases[] = {
        {"catalogue", &catalogue, CTableOutputDlg::IDD, CTableOutputDlg::IDI_BIG},
        {"items", &items, CInspectionMakeDlg::IDD, CInspectionMakeDlg::IDI_BIG},
        {"result list", &results, CInspectionOutputDlg::IDD, CInspectionOutputDlg::IDI_BIG},
    };
    std::set<int> icons;
    for (const Case& c : cases) {
        HICON big = nullptr;
        EXPECT_TRUE(showsBigIcon(*c.dialog, c.template_, big)) << c.name;
        icons.insert(c.icon);
    }
    EXPECT_EQ(icons.size(), 3u) << "each its own";
}

}  // namespace
