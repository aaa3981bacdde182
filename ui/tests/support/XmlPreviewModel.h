// What the XML preview tests share: a management file INDEX_D.XML of the work folder with its
// HTML preview, its schema master in a master folder with the stylesheet and schema beside it,
// and an MDI main frame in which command Command::FilePreview opens its preview (window type 32).
#pragma once

#include "ManagementData.h"
#include "RecordingCommands.h"
#include "FileListModel.h"

#include <tarrow/ChildFrameWndFactory.h>
#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/CustumToolBar.h>
#include <tarrow/FrameWndController.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/RorozCasts.h>
#include <tarrow/WndType.h>
#include <tarrow/XmlPreviewObserver.h>
#include <tarrow/XmlPreviewSubject.h>
#include <tarrow/XmlPreviewViewController.h>

#include <XmlPreview.h>

#include <fennix/ControllerManager.h>
#include <fennix/ICommand.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/RorozControlFile.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>

#include <mfc/frame.h>
#include <mfc/rebar.h>
#include <mfc/winapp.h>
#include <win32/display.h>
#include <win32/fileapi.h>

#include <memory>
#include <string>
#include <vector>

namespace tarrow_test {

// Gives the preview tests a main frame with window, controller and command managers, plus a schema
// and a management object on disk, then lets them open a preview by command and look inside it.
// SetUp has to finish first, because management() writes into the work folder and hands the loaded
// schema to the object's XML data. From there preview() runs the command, windowOf() finds the
// opened window by the object's ID, and navigations() and toolBarOf() read from the Window it
// returns. TearDown closes the windows before it frees what they were built on.
const char* const kManagementSchema =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<SCHEMAMST>\r\n<NAME>INDEX_D.DTD</NAME>"
    "<XSLNAME>INDEX_D.XSL</XSLNAME><VERSION>01</VERSION>\r\n"
    "<example><項目><項目名/><親項目名/><データ型/><基準項目/><属性/><セクション/></項目></example>\r\n"
    "</SCHEMAMST>\r\n";


class XmlPreviewModel : public FileListModel {
protected:
    // The base's command factory is replaced before any window is made, and the folders and schema
    // exist before management() needs them. The frame comes before windows->initialize() so that
    // the application already has a main window at that point.
    void SetUp() override {
        FileListModel::SetUp();
        drop(MANAGER_COMMAND_FACTORY);
        commands = new RecordingCommands(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        // Points the inherited factory at the recording one, so that a test creating commands
        // through either pointer gets the same object.
        tarrowFactory = commands;
        add(MANAGER_COMMAND_FACTORY, commands);
        controllers = new Controllers(MANAGER_TYPE{product, MANAGER_CONTROLLER});
        add(MANAGER_CONTROLLER, controllers);
        mainFrame = new CMDIFrameWnd;
        ASSERT_TRUE(mainFrame->LoadFrame(100, WS_OVERLAPPEDWINDOW));
        mainFrame->MoveWindow(0, 0, 1024, 768);
        app.m_pMainWnd = mainFrame;
        windows->initialize();
        {
            // The guard lives just for this block, and AfxGetResourceHandle() is evaluated inside
            // it. The handle passed for the tool bar is therefore the one in force under the
            // guard.
            tarrow::ResourceHandleGuard library;
            ASSERT_TRUE(resources->setToolBar(3, 3, AfxGetResourceHandle()));
        }

        masterFolder = rz::join(folder, "MASTER");
        workFolder = rz::join(folder, "WORK");
        ASSERT_TRUE(rz::createFolderTree(masterFolder));
        ASSERT_TRUE(rz::createFolderTree(workFolder));
        rz::test::writeFile(rz::join(masterFolder, "INDEX_D.MST"), kManagementSchema);
        indexSchema = new SchemaMaster(MASTER_TYPE{product, MASTER_SCHEMA});
        ASSERT_TRUE(indexSchema->load(rz::join(masterFolder, "INDEX_D.MST"), true));
        // The stylesheet's name matches XSLNAME in the schema and the next file matches NAME.
        // Rename them together with kManagementSchema.
        rz::test::writeFile(rz::join(masterFolder, "INDEX_D.XSL"), "master stylesheet");
        rz::test::writeFile(rz::join(masterFolder, "INDEX_D.DTD"), "<!ELEMENT a ANY>");
        index = management("INDEX_D.XML");
    }
    // Windows go first, while the frame and schema still exist, and the pump lets messages posted
    // by their closing arrive. The schema is a raw pointer owned here, so it is deleted by hand;
    // the frame is not, since an MFC frame window deletes itself once destroyed.
    void TearDown() override {
        windows->destroyAllWnd();
        tarrow_test::pump();
        app.m_pMainWnd = nullptr;
        mainFrame->DestroyWindow();
        delete indexSchema;
        FileListModel::TearDown();
    }

    // A management file with its HTML preview in the work area: roles 4, 32 and 0x10000.
    IRoroz* management(const std::string& name) {
        // INDEX_D.XML gets its preview at INDEX_D.XML.html: the suffix is appended, the extension
        // is not replaced.
        const std::string xml = rz::join(workFolder, name);
        rz::test::writeFile(xml, "<?xml version=\"1.0\"?><a/>");
        rz::test::writeFile(xml + ".html", "<html><body>" + name + "</body></html>");
        IRoroz* object = objects->create(ROROZ_TYPE{product, tarrow_test::kRecord, ROLE_CONTROLFILE | ROLE_INSPECTIONINFO}, 0);
        object->setName(name);
        object->addRole(new ManagementData(indexSchema, xml));
        // This works because create() above was asked for ROLE_CONTROLFILE; the returned role is
        // used without a null check.
        getRole<RorozControlFile>(object, ROLE_CONTROLFILE)->setHtmlPreviewPath(xml + ".html");
        return object;
    }
    bool preview(IRoroz* object) {
        // The command learns its target solely from the ID under "RorozObjectID", so the object
        // has to be one that the object manager created.
        auto* parameter = new CommandParameter();
        parameter->setParameter("RorozObjectID", new TParameter<unsigned int>(object->getID()));
        return executeCommand(Command::FilePreview, parameter);
    }
    // A notification to every window, as a label dialog or a file list sends it.
    void notify(unsigned int number, IRoroz* object, bool flag = false) {
        // Unlike preview(), this takes a plain command number and builds a default command around
        // it. The unique_ptr keeps that command alive through the synchronous run and frees it
        // afterwards.
        auto* parameter = new CommandParameter();
        parameter->setParameter("RorozObjectID", new TParameter<unsigned int>(object->getID()));
        parameter->setParameter("Generalbool", new TParameter<bool>(flag));
        std::unique_ptr<ICommand> change(createDefaultCommand(COMMAND_TYPE{product, number, 0}, parameter));
        runInProcessCommand(change.get());
    }
    // A member stays null when the window is not open or has another type, so tests should assert
    // on the member they need before using it.
    struct Window {
        CFrameWnd* frame = nullptr;
        XmlPreview* view = nullptr;
        XmlPreviewSubject* subject = nullptr;
        XmlPreviewViewController* controller = nullptr;
    };
    // Goes from the object's ID to the child frame's record, and from its controller to the first
    // window inside the frame, which is the preview view. A record whose controller is not a
    // FrameController gives a Window with four null members.
    Window windowOf(IRoroz* object) {
        Window w;
        const WindowManager::WindowType record = windows->getWndType(WndType::XmlPreview, object->getID());
        auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(record.mvc.controller);
        if (frame == nullptr) return w;
        const WindowManager::WindowType view = frame->getWindowTypes()[0];
        w.frame = dynamic_cast<CFrameWnd*>(record.wnd);
        w.view = dynamic_cast<XmlPreview*>(view.wnd);
        w.subject = dynamic_cast<XmlPreviewSubject*>(view.mvc.subject);
        w.controller = dynamic_cast<XmlPreviewViewController*>(view.mvc.controller);
        return w;
    }
    // Needs a Window whose view was found; w.view is dereferenced directly.
    static std::vector<std::string> navigations(const Window& w) {
        return rz::display::webNavigations(w.view->GetBrowserWindow());
    }
    static std::string uriOf(const std::string& path) { return "rzfile://" + path; }
    // Reads the child handle of the first rebar band and maps it back to its C++ object.
    // FromHandlePermanent creates no temporary wrapper, so a handle without a lasting CWnd gives
    // null, as do a missing rebar and a missing band.
    static XmlPreviewToolBar* toolBarOf(const Window& w) {
        auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController::VisitorWnd*>(w.frame);
        if (frame == nullptr || frame->getReBar() == nullptr) return nullptr;
        REBARBANDINFO band{};
        // GetBandInfo needs the structure size set beforehand, and fMask limits the query to
        // hwndChild.
        band.cbSize = sizeof band;
        band.fMask = RBBIM_CHILD;
        if (!frame->getReBar()->GetReBarCtrl().GetBandInfo(0, &band)) return nullptr;
        return dynamic_cast<XmlPreviewToolBar*>(CWnd::FromHandlePermanent(band.hwndChild));
    }

    class Controllers : public ControllerManager {
    public:
        using ControllerManager::ControllerManager;
    };
    CWinApp app{"XmlPreviewWindows"};
    CMDIFrameWnd* mainFrame = nullptr;
    Controllers* controllers = nullptr;
    RecordingCommands* commands = nullptr;
    // Shared by the objects from management(), which receive this raw pointer; it has to outlive
    // the windows showing them.
    SchemaMaster* indexSchema = nullptr;
    std::string masterFolder;
    std::string workFolder;
    IRoroz* index = nullptr;
};

}  // namespace tarrow_test
