#include <tarrow/UiThreadQueue.h>
#include <tarrow/CommandFunctions.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/CommandUtils.h>
#include <fennix/ICommand.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>
#include <garnox/RorozNumbers.h>

#include "TarrowModule.h"

#include <memory>

namespace {
const char kWindowClass[] = "TarrowUiThreadQueue";
const UINT kDeliver = WM_APP + 0x76;
}  // namespace

UiThreadQueue& UiThreadQueue::instance() {
    return tarrow::uiThreadQueue();
}

UiThreadQueue::~UiThreadQueue() {
    close();
    // the class's procedure goes with the library
    UnregisterClass(kWindowClass, tarrow::moduleHandle());
}

LRESULT UiThreadQueue::windowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kDeliver) {
        instance().deliver();
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

bool UiThreadQueue::open() {
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_window != nullptr) return true;
    }
    WNDCLASS wc{};
    wc.lpfnWndProc = &UiThreadQueue::windowProc;
    wc.hInstance = tarrow::moduleHandle();
    wc.lpszClassName = kWindowClass;
    RegisterClass(&wc);  // an earlier registration of the class serves as well
    HWND window = CreateWindowEx(0, kWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
    if (window == nullptr) return false;
    std::lock_guard<std::mutex> guard(m_lock);
    m_window = window;
    m_messageDue = false;
    return true;
}

void UiThreadQueue::close() {
    HWND window = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        window = m_window;
        m_window = nullptr;
        m_requests.clear();
        m_messageDue = false;
    }
    if (window != nullptr) DestroyWindow(window);
}

bool UiThreadQueue::isOpen() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_window != nullptr;
}

bool UiThreadQueue::post(unsigned int productID, unsigned int code) {
    return post(productID, code, nullptr, Values());
}

bool UiThreadQueue::post(unsigned int productID, unsigned int code, Filler fill, Values values) {
    HWND notify = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_window == nullptr) return false;
        m_requests.push_back(Request{productID, code, fill, std::move(values)});
        if (!m_messageDue) {
            m_messageDue = true;
            notify = m_window;
        }
    }
    if (notify != nullptr && !PostMessage(notify, kDeliver, 0, 0)) {
        // the window went meanwhile: the next request tries again
        std::lock_guard<std::mutex> guard(m_lock);
        m_messageDue = false;
    }
    return true;
}

void UiThreadQueue::deliver() {
    while (true) {
        std::deque<Request> batch;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_requests.empty()) {
                m_messageDue = false;
                return;
            }
            batch.swap(m_requests);
        }
        for (const Request& request : batch) run(request);
    }
}

// One request as a default command run in process; a failure is logged and the next one runs.
void UiThreadQueue::run(const Request& request) {
    try {
        const COMMAND_TYPE type{request.productID, request.code, 0};
        std::unique_ptr<CommandParameter> parameter(new CommandParameter(type));
        if (request.fill != nullptr) request.fill(request.values, *parameter);
        CommandUtils& factory = brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY);
        std::unique_ptr<ICommand> command(createDefaultCommand(type, parameter.get()));
        if (!command) return;
        parameter.release();  // the command owns it now
        factory.inProcessCommand(command.get());
    } catch (const std::exception& e) {
        CommonFunction::generalLogging(e.what(), PRIORITY_ERROR, nullptr);
    } catch (...) {
        CommonFunction::generalLogging("コマンドの実行に失敗しました。", PRIORITY_ERROR, nullptr);
    }
}
