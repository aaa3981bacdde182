#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/SysSetDetailSubject.h>
#include <tarrow/SysSetObservers.h>
#include <tarrow/SysSetSheetSubject.h>
#include <tarrow/SysSetSheetWndFactory.h>
#include <tarrow/SysSetWndControllers.h>
#include <tarrow/WindowRelease.h>
#include <tarrow/WndType.h>

#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <fennix/ControllerManager.h>
#include <garnox/RorozNumbers.h>

#include <memory>

namespace {

const unsigned int kPageKey = 2;

}  // namespace

// ---- the page ------------------------------------------------------------------------------

SysSetDetailWndFactory::SysSetDetailWndFactory() = default;

SysSetDetailWndFactory::~SysSetDetailWndFactory() = default;

WindowManager::WindowType SysSetDetailWndFactory::createWindow(unsigned int key) {
    tarrow::ResourceHandleGuard resources;
    const unsigned int product = brume::activeProductID();
    ControllerManager& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
    auto* observer = new SysSetDetailObserver;
    std::unique_ptr<SysSetDetailSubject> subject(new SysSetDetailSubject(product));
    subject->attachObserver(observer);
    std::unique_ptr<SysSetDetailWndController> controller(new SysSetDetailWndController(product, observer));
    controller->setParentController(m_pParent);
    controllers.appendWndController(controller.get());
    if (m_pParent != nullptr) m_pParent->setDetailController(controller.get());
    CWnd* page = controller->getVisitorWnd();
    return WindowManager::WindowType{WndType::SysSet, page, key,
                                     MVC_Type(observer, subject.release(), controller.release())};
}

bool SysSetDetailWndFactory::destroyWindow(WindowManager::WindowType record) {
    const bool released = tarrow::releaseWindowObjects(record);
    delete record.wnd;
    return released;
}

// ---- the sheet -----------------------------------------------------------------------------

SysSetSheetWndFactory::SysSetSheetWndFactory() = default;

SysSetSheetWndFactory::~SysSetSheetWndFactory() = default;

WindowManager::WindowType SysSetSheetWndFactory::createWindow(unsigned int key) {
    tarrow::ResourceHandleGuard resources;
    const unsigned int product = brume::activeProductID();
    ControllerManager& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
    auto* observer = new SysSetSheetObserver;
    std::unique_ptr<SysSetSheetSubject> subject(new SysSetSheetSubject(product));
    subject->attachObserver(observer);
    std::unique_ptr<SysSetSheetWndController> controller(new SysSetSheetWndController(product, observer));
    controllers.appendWndController(controller.get());
    CSysSetSheet* sheet = controller->getVisitorWnd();
    const WindowManager::WindowType made{WndType::SysSet, sheet, key,
                                         MVC_Type(observer, subject.release(), controller.release())};
    m_pController = dynamic_cast<SysSetSheetWndController*>(made.mvc.controller);
    m_pageFactory.setParentController(m_pController);
    WindowManager::WindowType page{0, nullptr, 0, MVC_Type()};
    try {
        page = m_pageFactory.createWindow(kPageKey);
        auto* detail = dynamic_cast<CSysSetDetailPage*>(page.wnd);
        if (detail == nullptr) throw BrumeException("SysSetSheetWndFactory::createWindow()");
        sheet->AddPage(detail);
    } catch (...) {
        // a sheet without its page is undone whole
        if (page.wnd != nullptr) m_pageFactory.destroyWindow(page);
        m_pController = nullptr;
        m_pageFactory.setParentController(nullptr);
        tarrow::releaseWindowObjects(made);
        delete sheet;
        throw;
    }
    m_page = page;
    return made;
}

bool SysSetSheetWndFactory::destroyWindow(WindowManager::WindowType record) {
    bool released = true;
    auto* sheet = dynamic_cast<CSysSetSheet*>(record.wnd);
    if (m_page.wnd != nullptr) {
        if (auto* page = dynamic_cast<CPropertyPage*>(m_page.wnd);
            page != nullptr && sheet != nullptr && sheet->GetPageIndex(page) >= 0)
            sheet->RemovePage(page);
        released = m_pageFactory.destroyWindow(m_page);
        m_page = WindowManager::WindowType{0, nullptr, 0, MVC_Type()};
    }
    m_pController = nullptr;
    m_pageFactory.setParentController(nullptr);
    released = tarrow::releaseWindowObjects(record) && released;
    delete record.wnd;
    return released;
}
