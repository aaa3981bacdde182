// The command framework's test product (logging kept in memory) with the user interface's
// managers in it: the command factory, the change, window and resource managers. Subjects that record the requests they are offered, and a window factory that makes
// plain windows recording what is posted to them.
#pragma once

#include "../../command/tests/FennixFixture.h"
#include "support/TakeAll.h"

#include <tarrow/ResourceManager.h>
#include <tarrow/TarrowChangeManager.h>
#include <tarrow/TarrowCommandUtils.h>
#include <tarrow/WndManager.h>

#include <fennix/CommandParameter.h>
#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>
#include <fennix/TParameter.h>
#include <fennix/WndFactory.h>

#include <garnox/Appender.h>
#include <garnox/LoggingEvent.h>
#include <garnox/LoggingManager.h>
#include <garnox/RorozNumbers.h>

#include <brume/CoreMain.h>

#include <mfc/wnd.h>
#include <win32/registry.h>
#include <win32/thread.h>
#include <win32/window.h>

#include <testkit/testkit.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarrow_test {

// One request as a subject saw it.
struct Seen {
    std::string subject;
    unsigned int code;
    DWORD thread;
    std::map<std::string, std::string> values;  // the keys present, as text
};

class RecordingSubject : public Subject {
public:
    RecordingSubject(unsigned int product, std::string name, std::vector<Seen>* seen)
        : Subject(product), name(std::move(name)), seen(seen) {}

    bool update(CommandParameter* parameter) override {
        Seen entry{name, parameter ? parameter->getType().commandID : 0, GetCurrentThreadId(), {}};
        if (parameter != nullptr) {
            for (const char* key : {"GeneralStr", "WndType"}) {
                if (parameter->isExistParameter(key)) entry.values[key] = text(parameter, key);
            }
            for (const char* key : {"PriorityValue"}) {
                if (parameter->isExistParameter(key))
                    entry.values[key] = std::to_string(getTParameter<int>(parameter, key)->getValue());
            }
            for (const char* key : {"FileConvertIndex", "FileConvertMax", "FileConvertStatus", "RorozObjectID"}) {
                if (parameter->isExistParameter(key))
                    entry.values[key] = std::to_string(getTParameter<unsigned int>(parameter, key)->getValue());
            }
        }
        seen->push_back(entry);
        if (throwOn != 0 && entry.code == throwOn && parameter != nullptr && parameter->isExistParameter("GeneralStr") &&
            text(parameter, "GeneralStr") == "throw") {
            throw std::runtime_error("subject failed");
        }
        return answer;
    }

    static std::string text(CommandParameter* parameter, const char* key) {
        auto* value = dynamic_cast<TParameter<std::string>*>(parameter->getParameter(key)->front());
        if (value != nullptr) return value->getValue();
        auto* number = dynamic_cast<TParameter<unsigned int>*>(parameter->getParameter(key)->front());
        return number != nullptr ? std::to_string(number->getValue()) : "?";
    }

    std::string name;
    std::vector<Seen>* seen;
    bool answer = true;
    unsigned int throwOn = 0;

protected:
    SubjectFilter* createFilter() override { return new TakeAll(this); }
};

// Plain top-level windows that record the WM_SYSCOMMAND requests posted to them.
class RecordedWindows {
public:
    static RecordedWindows& instance() {
        static RecordedWindows windows;
        return windows;
    }
    CWnd* make(const std::string& name) {
        static bool registered = [] {
            WNDCLASS wc{};
            wc.lpfnWndProc = &RecordedWindows::proc;
            wc.lpszClassName = "TarrowTestWindow";
            return RegisterClass(&wc) != 0;
        }();
        (void)registered;
        auto* wnd = new CWnd;
        HWND hWnd = CreateWindowEx(0, "TarrowTestWindow", name.c_str(), WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   nullptr, nullptr);
        wnd->Attach(hWnd);
        return wnd;
    }
    static LRESULT proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_SYSCOMMAND) {
            char title[64] = {};
            GetWindowText(hWnd, title, sizeof(title));
            instance().closes.push_back(std::string(title) + (wParam == SC_CLOSE ? " SC_CLOSE" : " other"));
            return 0;
        }
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
    std::vector<std::string> closes;
};

// Before a test moves to an application folder of its own: the machine's product list goes into
// the machine store itself, so that the product's key is the same with or without the shipped
// defaults of the folder the test started in. The store holds what differs from the defaults: a
// key the defaults hold is stored once a value of the tests' own is written below it.
inline void keepProductListInTheStore() {
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Tamsk\\Rillow\\OrderDefault", 0, nullptr,
                       REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS) {
        const char mark[] = "1";
        RegSetValueEx(key, "UiTests", 0, REG_SZ, reinterpret_cast<const BYTE*>(mark), sizeof mark);
        RegCloseKey(key);
    }
}

// Takes every message waiting for this thread's windows.
inline void pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// Makes one window per key, named "<type>/<key>", with a subject that records into `seen`;
// fails (an all-zero record) for keys listed in `refuse`, and cannot destroy those in `stuck`.
class TestFactory : public WndFactory {
public:
    TestFactory(unsigned int type, unsigned int product, std::vector<Seen>* seen) : type(type), product(product), seen(seen) {}
    ~TestFactory() override = default;

    WindowManager::WindowType createWindow(unsigned int key) override {
        if (refuse.count(key)) return WindowManager::WindowType{0, nullptr, 0, MVC_Type()};
        const std::string name = std::to_string(type) + "/" + std::to_string(key);
        CWnd* wnd = RecordedWindows::instance().make(name);
        auto* subject = new RecordingSubject(product, name, seen);
        subjects[wnd] = std::unique_ptr<RecordingSubject>(subject);
        made.push_back(name);
        return WindowManager::WindowType{type, wnd, key, MVC_Type(nullptr, subject, nullptr)};
    }
    WindowManager::WindowType showWindow(unsigned int key) override { return createWindow(key); }
    bool destroyWindow(WindowManager::WindowType record) override {
        if (stuck.count(record.key)) return false;
        destroyed.push_back(std::to_string(record.type) + "/" + std::to_string(record.key));
        subjects.erase(record.wnd);
        record.wnd->DestroyWindow();
        delete record.wnd;
        return true;
    }

    unsigned int type;
    unsigned int product;
    std::vector<Seen>* seen;
    std::map<CWnd*, std::unique_ptr<RecordingSubject>> subjects;
    std::vector<std::string> made;
    std::vector<std::string> destroyed;
    std::set<unsigned int> refuse;
    std::set<unsigned int> stuck;
};

class TarrowFixture : public fennix_test::FennixFixture {
protected:
    void SetUp() override {
        FennixFixture::SetUp();
        // the user interface's own command factory and change manager in place of the framework's
        drop(MANAGER_COMMAND_FACTORY);
        drop(MANAGER_CHANGE);
        FennixFixture::factory = nullptr;
        FennixFixture::changes = nullptr;
        tarrowFactory = new TarrowCommandUtils(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        add(MANAGER_COMMAND_FACTORY, tarrowFactory);
        tarrowChanges = new TarrowChangeManager(MANAGER_TYPE{product, MANAGER_CHANGE});
        add(MANAGER_CHANGE, tarrowChanges);
        windows = new TestWndManager(MANAGER_TYPE{product, MANAGER_WINDOW});
        add(MANAGER_WINDOW, windows);
        resources = new ResourceManager(MANAGER_TYPE{product, MANAGER_RESOURCE});
        add(MANAGER_RESOURCE, resources);
        RecordedWindows::instance().closes.clear();
    }

    void TearDown() override {
        pump();
        FennixFixture::TearDown();
        factories.clear();
    }

    // A factory of the type put in front of the window manager's own.
    TestFactory& factoryFor(unsigned int type) {
        auto made = std::make_unique<TestFactory>(type, product, &seen);
        TestFactory& result = *made;
        windows->setExtendWndFactory(type, &result);
        factories.push_back(std::move(made));
        return result;
    }

    bool logged(const std::string& text) {
        std::lock_guard<std::mutex> guard(recordLock);
        for (const fennix_test::LogRecord& record : records)
            if (record.message.find(text) != std::string::npos) return true;
        return false;
    }

    class TestWndManager : public WndManager {
    public:
        using WndManager::WndManager;
        using WndManager::initialize;
        using WndManager::getWndFactory;
    };

    TarrowCommandUtils* tarrowFactory = nullptr;
    TarrowChangeManager* tarrowChanges = nullptr;
    TestWndManager* windows = nullptr;
    ResourceManager* resources = nullptr;
    // cleared after the managers: the window manager still asks them while it goes
    std::vector<std::unique_ptr<TestFactory>> factories;
    std::vector<Seen> seen;
};

}  // namespace tarrow_test
