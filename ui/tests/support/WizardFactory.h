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

class WizardFactory : public WndFactory {
public:
    WizardFactory(unsigned int product, PageLog* log) : product(product), log(log) {}
    ~WizardFactory() override { release(); }

    WindowManager::WindowType createWindow(unsigned int key) override {
        if (key != 0) return WindowManager::WindowType{0, nullptr, 0, MVC_Type()};
        release();
        sheetSubject = std::make_unique<MediaReadSheetSubject>(product);
        auto* sheetObserver = new MediaReadSheetObserver;
        sheetSubject->attachObserver(sheetObserver);
        sheetController = std::make_unique<MediaReadSheetWndController>(product, sheetObserver);
        sheet = sheetController->getVisitorWnd();
        std::map<int, WindowManager::WindowType> pages;
        pages[0] = WindowManager::WindowType{20, sheet, 0, MVC_Type(sheetObserver, sheetSubject.get(), sheetController.get())};

        auto* startSubject = new MediaReadStartPageSubject(product);
        auto* startObserver = new MediaReadStartPageObserver;
        startSubject->attachObserver(startObserver);
        startSubject->setParentSubject(sheetSubject.get());
        auto* startController = new MediaReadStartPageController(product, startObserver);
        startPage = startController->getVisitorWnd();
        sheet->AddPage(startPage);
        subjects.emplace_back(startSubject);
        controllers.emplace_back(startController);
        pageWindows.emplace_back(startPage);
        pages[1] = WindowManager::WindowType{20, startPage, 1, MVC_Type(startObserver, startSubject, startController)};

        for (unsigned int number = 2; number <= 18; ++number) {
            if (number == 4 && readingObserver) {
                // the real reading page with the observer the test gives
                auto* subject = new MediaReadMidstPageSubject(product);
                MediaReadMidstPageObserver* observer = readingObserver();
                subject->attachObserver(observer);
                subject->setParentSubject(sheetSubject.get());
                auto* controller = new MediaReadMidstPageController(product, observer);
                readingPage = controller->getVisitorWnd();
                sheet->AddPage(readingPage);
                subjects.emplace_back(subject);
                controllers.emplace_back(controller);
                pageWindows.emplace_back(readingPage);
                reading = observer;
                pages[4] = WindowManager::WindowType{20, readingPage, 4, MVC_Type(observer, subject, controller)};
                continue;
            }
            RealPage real;
            if (realPage && realPage(number, real)) {
                real.subject->setParentSubject(sheetSubject.get());
                sheet->AddPage(real.page);
                subjects.emplace_back(real.subject);
                controllers.emplace_back(real.controller);
                pageWindows.emplace_back(real.page);
                pages[static_cast<int>(number)] =
                    WindowManager::WindowType{20, real.page, number, MVC_Type(real.observer, real.subject, real.controller)};
                continue;
            }
            auto* subject = new WizardTestSubject(product, number);
            auto* observer = new WizardTestObserver(number, log);
            subject->attachObserver(observer);
            subject->setParentSubject(sheetSubject.get());
            auto* controller = new MediaReadPageController<WizardTestPage>(product, observer);
            WizardTestPage* page = controller->getVisitorWnd();
            page->number = number;
            // the test program's template, whichever module gives the wizard's own
            HMODULE program = GetModuleHandle(nullptr);
            HRSRC found = FindResource(program, MAKEINTRESOURCE(910), RT_DIALOG);
            page->m_psp.dwFlags |= PSP_DLGINDIRECT;
            page->m_psp.hInstance = program;
            page->m_psp.pResource = static_cast<LPCDLGTEMPLATE>(LockResource(LoadResource(program, found)));
            // the reading page covers the header band
            if (number == 4) page->m_psp.dwFlags |= PSP_HIDEHEADER;
            sheet->AddPage(page);
            subjects.emplace_back(subject);
            controllers.emplace_back(controller);
            pageWindows.emplace_back(page);
            observers[number] = observer;
            pages[static_cast<int>(number)] = WindowManager::WindowType{20, page, number, MVC_Type(observer, subject, controller)};
        }
        sheetController->setPageList(pages);
        ++made;
        return pages[0];
    }
    WindowManager::WindowType showWindow(unsigned int key) override { return createWindow(key); }
    bool destroyWindow(WindowManager::WindowType) override {
        release();
        ++destroyed;
        return true;
    }

    // Takes every subject out of the change manager and deletes the wizard.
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
        reading = nullptr;
        readingPage = nullptr;
    }

    unsigned int product;
    PageLog* log;
    std::unique_ptr<MediaReadSheetSubject> sheetSubject;
    std::unique_ptr<MediaReadSheetWndController> sheetController;
    MediaReadSheetWndController::VisitorWnd* sheet = nullptr;
    CPropertyPage* startPage = nullptr;
    std::vector<std::unique_ptr<Subject>> subjects;
    std::vector<std::unique_ptr<Controller>> controllers;
    std::vector<CPropertyPage*> pageWindows;
    // Windows of the real pages' controls (their trees), deleted with the pages.
    std::vector<CWnd*> otherWindows;
    std::map<unsigned int, WizardTestObserver*> observers;
    // When set, page 4 is the real reading page with this observer.
    std::function<MediaReadMidstPageObserver*()> readingObserver;
    MediaReadMidstPageObserver* reading = nullptr;
    CMediaReadMidstPage* readingPage = nullptr;
    // Makes page `number` itself (true) rather than a test page.
    std::function<bool(unsigned int number, RealPage& page)> realPage;
    int made = 0;
    int destroyed = 0;
};

}  // namespace tarrow_test
