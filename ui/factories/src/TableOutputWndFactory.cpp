#include <tarrow/FileCheckListGroup.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/TableOutputObserver.h>
#include <tarrow/TableOutputSubject.h>
#include <tarrow/TableOutputWndController.h>
#include <tarrow/TableOutputWndFactory.h>
#include <tarrow/WindowRelease.h>
#include <tarrow/WndType.h>

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/ControllerManager.h>
#include <garnox/RorozNumbers.h>

#include <memory>

TableOutputWndFactory::TableOutputWndFactory() = default;

TableOutputWndFactory::~TableOutputWndFactory() = default;

WindowManager::WindowType TableOutputWndFactory::createWindow(unsigned int key) {
    tarrow::ResourceHandleGuard resources;
    const unsigned int product = brume::activeProductID();
    ControllerManager& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
    ChangeManager& changes = brume::activeManager<ChangeManager>(MANAGER_CHANGE);

    std::unique_ptr<TableOutputObserver> made(new TableOutputObserver);
    std::unique_ptr<TableOutputSubject> subject(new TableOutputSubject(product));
    TableOutputObserver* observer = made.release();
    subject->attachObserver(observer);
    auto* controller = new TableOutputWndController(product, observer);
    CTableOutputDlg* dialog = controller->getVisitorWnd();
    const WindowManager::WindowType record{WndType::TableOutput, dialog, key,
                                           MVC_Type(observer, subject.release(), controller)};
    try {
        controllers.appendWndController(controller);

        const WindowManager::WindowType list = tarrow::makeFileCheckList(WndType::TableOutput, product, key);
        // the dialog's controller releases the list from now on
        controller->setWindowType(1, list);
        changes.appendSubject(record.mvc.subject);
        dialog->m_fileList = static_cast<CFileCheckListBox*>(list.wnd);
    } catch (...) {
        destroyWindow(record);
        throw;
    }
    return record;
}

bool TableOutputWndFactory::destroyWindow(WindowManager::WindowType record) {
    // the controller goes first: a run still going is ended before the dialog is freed
    return tarrow::destroyDialogWindow(record);
}
