#include <tarrow/FileCheckListBoxController.h>
#include <tarrow/FileCheckListBoxObserver.h>
#include <tarrow/FileCheckListBoxSubject.h>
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
    std::unique_ptr<TableOutputWndController> owned(new TableOutputWndController(product, observer));
    TableOutputWndController* controller = owned.release();
    CTableOutputDlg* dialog = controller->getVisitorWnd();
    const WindowManager::WindowType record{WndType::TableOutput, dialog, key,
                                           MVC_Type(observer, subject.release(), controller)};
    try {
        controllers.appendWndController(controller);

        std::unique_ptr<FileCheckListBoxObserver> listMade(new FileCheckListBoxObserver);
        std::unique_ptr<FileCheckListBoxSubject> listSubject(new FileCheckListBoxSubject(product));
        FileCheckListBoxObserver* listObserver = listMade.release();
        listSubject->attachObserver(listObserver);
        std::unique_ptr<FileCheckListBoxController> listController(
            new FileCheckListBoxController(product, listObserver));
        CFileCheckListBox* list = listController->getVisitorWnd();
        // the dialog's controller releases the list from now on
        controller->setWindowType(
            1, WindowManager::WindowType{WndType::TableOutput, list, key,
                                         MVC_Type(listObserver, listSubject.get(), listController.get())});
        listSubject.release();
        listController.release();

        changes.appendSubject(record.mvc.subject);
        dialog->m_fileList = list;
    } catch (...) {
        destroyWindow(record);
        throw;
    }
    return record;
}

bool TableOutputWndFactory::destroyWindow(WindowManager::WindowType record) {
    // the controller goes first: a run still going is ended before the dialog is freed
    const bool released = tarrow::releaseWindowObjects(record);
    try {
        if (record.wnd != nullptr && record.wnd->GetSafeHwnd() != nullptr) record.wnd->DestroyWindow();
        delete record.wnd;
    } catch (...) {
        return false;
    }
    return released;
}
