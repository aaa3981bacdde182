// The reading wizard as the tests build it (window type 20): the sheet with its model and
// controller, the real start page as page 1 and a test page for every other number. A test
// page's observer goes to the page its script names, records the page commands it is told, and
// answers Back as every page does; its model adds "Page<n>" to a reading request.
#pragma once

#include <tarrow/Command.h>
#include <tarrow/MediaReadPageBaseObserver.h>
#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>
#include <tarrow/MediaReadMidstPageController.h>
#include <tarrow/MediaReadMidstPageObserver.h>
#include <tarrow/MediaReadMidstPageSubject.h>
#include <tarrow/MediaReadPageController.h>
#include <tarrow/MediaReadSheetObserver.h>
#include <tarrow/MediaReadSheetSubject.h>
#include <tarrow/MediaReadSheetWndController.h>
#include <tarrow/MediaReadStartPageController.h>
#include <tarrow/MediaReadStartPageObserver.h>
#include <tarrow/MediaReadStartPageSubject.h>
#include <tarrow/WIZ_PARAM.h>

#include "CMediaReadSheet.h"

#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <fennix/WndFactory.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>

#include <win32/module.h>
#include <win32/resource.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarrow_test {

class WizardTestPage : public CPropertyPageEx {
    DECLARE_DYNAMIC(WizardTestPage)
public:
    WizardTestPage() : CPropertyPageEx(910u) {}
    unsigned int number = 0;
    BOOL OnSetActive() override {
        auto* sheet = dynamic_cast<CMediaReadSheet*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
        if (sheet == nullptr) return 0;
        for (UINT id : {static_cast<UINT>(ID_WIZBACK), static_cast<UINT>(ID_WIZNEXT)})
            if (CWnd* button = sheet->GetDlgItem(id)) button->ShowWindow(SW_SHOW);
        sheet->setHeaderTitle("試験頁 " + std::to_string(number));
        return CPropertyPageEx::OnSetActive();
    }
};

class WizardTestFilter : public MediaReadPageBaseSubjectFilter {
public:
    using MediaReadPageBaseSubjectFilter::MediaReadPageBaseSubjectFilter;
    bool get(CommandParameter* parameter) override {
        if (parameter == nullptr) return false;
        switch (parameter->getType().commandID) {
        case Command::WizardNext: return onNext(parameter);
        case Command::WizardBack: return onBack(parameter);
        case Command::WizardCancel: return onCancel(parameter);
        case Command::CollectReadData: return getData(parameter);
        case Command::PageActivated: return onSetActive(parameter);
        default: return false;
        }
    }
};

class WizardTestSubject : public MediaReadPageBaseSubject {
public:
    WizardTestSubject(unsigned int product, unsigned int number) : MediaReadPageBaseSubject(product), number(number) {}
    bool getData(Properties* properties) override {
        properties->setProperty("Page" + std::to_string(number), MasterItem(std::string("1")));
        for (const auto& value : values) properties->setProperty(value.first, MasterItem(value.second));
        return true;
    }
    unsigned int number;
    // Further keys the page adds to a reading request.
    std::map<std::string, std::string> values;

protected:
    SubjectFilter* createFilter() override { return new WizardTestFilter(this); }
};

// "<page>:<command>" for each page command an observer was told, "+<GeneralUint>" added.
typedef std::vector<std::string> PageLog;

class WizardTestObserver : public MediaReadPageBaseObserver {
public:
    WizardTestObserver(unsigned int number, PageLog* log) : number(number), log(log) {}
    bool update(CommandParameter* parameter) override {
        if (parameter == nullptr) return false;
        const unsigned int id = parameter->getType().commandID;
        char code[16];
        std::snprintf(code, sizeof code, "%X", id);
        std::string entry = std::to_string(number) + ":" + code;
        if (parameter->isExistParameter("GeneralUint"))
            entry += "+" + std::to_string(getTParameter<unsigned int>(parameter, "GeneralUint")->getValue());
        log->push_back(entry);
        if (id == Command::WizardNext) return getNextPageIndex(parameter);
        if (id == Command::WizardBack) return onBack(parameter);
        return id == Command::PageActivated || id == Command::WizardCancel || id == Command::CollectReadData;
    }
    bool getNextPageIndex(CommandParameter* parameter) override {
        if (next != 0) tarrow::setNextPage(parameter, next);
        if (nextMode != 0) parameter->setParameter("GeneralUint", new TParameter<unsigned int>(nextMode));
        if (onNextPressed) onNextPressed();
        return true;
    }
    unsigned int number;
    PageLog* log;
    unsigned int next = 0;
    unsigned int nextMode = 0;
    std::function<void()> onNextPressed;
};

// A page of the wizard made by a test in place of a test page.
struct RealPage {
    MediaReadPageBaseSubject* subject = nullptr;
    Observer* observer = nullptr;
    Controller* controller = nullptr;
    CPropertyPage* page = nullptr;
};

// A reading wizard's sheet with its model and controller, and the pages added to it in order
// (index 0 first); release() takes every subject out of the change manager and deletes the sheet
// and its pages.
class WizardSheet {
public:
    explicit WizardSheet(unsigned int product) : product(product) {}
    virtual ~WizardSheet() { release(); }
    WizardSheet(const WizardSheet&) = delete;
    WizardSheet& operator=(const WizardSheet&) = delete;

    // A new sheet, without pages; page 0 of the page list is the sheet.
    void makeSheet() {
        release();
        sheetSubject = std::make_unique<MediaReadSheetSubject>(product);
        auto* sheetObserver = new MediaReadSheetObserver;
        sheetSubject->attachObserver(sheetObserver);
        sheetController = std::make_unique<MediaReadSheetWndController>(product, sheetObserver);
        sheet = sheetController->getVisitorWnd();
        pageTypes.clear();
        pageTypes[0] = WindowManager::WindowType{20, sheet, 0, MVC_Type(sheetObserver, sheetSubject.get(), sheetController.get())};
    }

    // The real start page as page `number`.
    void addStartPage(unsigned int number) {
        auto* subject = new MediaReadStartPageSubject(product);
        auto* observer = new MediaReadStartPageObserver;
        subject->attachObserver(observer);
        auto* controller = new MediaReadStartPageController(product, observer);
        startPage = controller->getVisitorWnd();
        add(number, RealPage{subject, observer, controller, startPage});
    }

    // The real reading page as page `number`, with the test's observer.
    void addReadingPage(unsigned int number, MediaReadMidstPageObserver* observer) {
        auto* subject = new MediaReadMidstPageSubject(product);
        subject->attachObserver(observer);
        auto* controller = new MediaReadMidstPageController(product, observer);
        readingPage = controller->getVisitorWnd();
        reading = observer;
        add(number, RealPage{subject, observer, controller, readingPage});
    }

    // A test page as page `number` (see WizardTestObserver); with `hideHeader` it covers the header band.
    WizardTestObserver* addTestPage(unsigned int number, PageLog* log, bool hideHeader = false) {
        auto* subject = new WizardTestSubject(product, number);
        auto* observer = new WizardTestObserver(number, log);
        subject->attachObserver(observer);
        auto* controller = new MediaReadPageController<WizardTestPage>(product, observer);
        WizardTestPage* page = controller->getVisitorWnd();
        page->number = number;
        // the test program's template, whichever module gives the wizard's own
        HMODULE program = GetModuleHandle(nullptr);
        HRSRC found = FindResource(program, MAKEINTRESOURCE(910), RT_DIALOG);
        page->m_psp.dwFlags |= PSP_DLGINDIRECT;
        page->m_psp.hInstance = program;
        page->m_psp.pResource = static_cast<LPCDLGTEMPLATE>(LockResource(LoadResource(program, found)));
        if (hideHeader) page->m_psp.dwFlags |= PSP_HIDEHEADER;
        add(number, RealPage{subject, observer, controller, page});
        observers[number] = observer;
        return observer;
    }

    // A page the test made, as page `number`: the sheet takes it over.
    void add(unsigned int number, const RealPage& page) {
        page.subject->setParentSubject(sheetSubject.get());
        sheet->AddPage(page.page);
        subjects.emplace_back(page.subject);
        controllers.emplace_back(page.controller);
        pageWindows.emplace_back(page.page);
        pageTypes[static_cast<int>(number)] =
            WindowManager::WindowType{20, page.page, number, MVC_Type(page.observer, page.subject, page.controller)};
    }

    void release() {
        if (!sheetSubject) return;
        ChangeManager& changes = brume::activeManager<ChangeManager>(MANAGER_CHANGE);
        changes.removeSubject(sheetSubject.get());
        for (auto& subject : subjects) changes.removeSubject(subject.get());
        if (sheet != nullptr && sheet->GetSafeHwnd() != nullptr) sheet->DestroyWindow();
        controllers.clear();
        for (auto& page : pageWindows) delete page;
        pageWindows.clear();
        for (auto& window : otherWindows) delete window;
        otherWindows.clear();
        delete sheet;
        sheet = nullptr;
        startPage = nullptr;
        sheetController.reset();
        subjects.clear();
        sheetSubject.reset();
        observers.clear();
        pageTypes.clear();
        reading = nullptr;
        readingPage = nullptr;
    }

    int activeIndex() const { return sheet->GetActiveIndex(); }

    unsigned int product;
    std::unique_ptr<MediaReadSheetSubject> sheetSubject;
    std::unique_ptr<MediaReadSheetWndController> sheetController;
    MediaReadSheetWndController::VisitorWnd* sheet = nullptr;
    CPropertyPage* startPage = nullptr;
    std::vector<std::unique_ptr<Subject>> subjects;
    std::vector<std::unique_ptr<Controller>> controllers;
    std::vector<CPropertyPage*> pageWindows;
    // Windows of the real pages' controls (their trees), deleted with the pages.
    std::vector<CWnd*> otherWindows;
    // The test pages' observers by page number.
    std::map<unsigned int, WizardTestObserver*> observers;
    // The sheet (0) and every page by number, as the sheet's controller takes its page list.
    std::map<int, WindowManager::WindowType> pageTypes;
    MediaReadMidstPageObserver* reading = nullptr;
    CMediaReadMidstPage* readingPage = nullptr;
};

class WizardFactory : public WndFactory, public WizardSheet {
public:
    WizardFactory(unsigned int product, PageLog* log) : WizardSheet(product), log(log) {}
    ~WizardFactory() override { release(); }

    WindowManager::WindowType createWindow(unsigned int key) override {
        if (key != 0) return WindowManager::WindowType{0, nullptr, 0, MVC_Type()};
        makeSheet();
        addStartPage(1);
        for (unsigned int number = 2; number <= 18; ++number) {
            if (number == 4 && readingObserver) {
                addReadingPage(4, readingObserver());
                continue;
            }
            RealPage real;
            if (realPage && realPage(number, real)) {
                add(number, real);
                continue;
            }
            // the reading page covers the header band
            addTestPage(number, log, number == 4);
        }
        sheetController->setPageList(pageTypes);
        ++made;
        return pageTypes[0];
    }
    WindowManager::WindowType showWindow(unsigned int key) override { return createWindow(key); }
    bool destroyWindow(WindowManager::WindowType) override {
        release();
        ++destroyed;
        return true;
    }

    PageLog* log;
    // When set, page 4 is the real reading page with this observer.
    std::function<MediaReadMidstPageObserver*()> readingObserver;
    // Makes page `number` itself (true) rather than a test page.
    std::function<bool(unsigned int number, RealPage& page)> realPage;
    int made = 0;
    int destroyed = 0;
};

}  // namespace tarrow_test
