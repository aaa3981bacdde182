#include <tarrow/FileCheckListBoxController.h>
#include <tarrow/FileCheckListBoxObserver.h>
#include <tarrow/FileCheckListBoxSubject.h>
#include <tarrow/FileCheckListGroup.h>

#include <memory>

namespace tarrow {

WindowManager::WindowType makeFileCheckList(unsigned int type, unsigned int productID, unsigned int key) {
    std::unique_ptr<FileCheckListBoxObserver> made(new FileCheckListBoxObserver);
    std::unique_ptr<FileCheckListBoxSubject> subject(new FileCheckListBoxSubject(productID));
    FileCheckListBoxObserver* observer = made.release();
    subject->attachObserver(observer);
    std::unique_ptr<FileCheckListBoxController> controller(new FileCheckListBoxController(productID, observer));
    CFileCheckListBox* list = controller->getVisitorWnd();
    return WindowManager::WindowType{type, list, key, MVC_Type(observer, subject.release(), controller.release())};
}

}  // namespace tarrow
