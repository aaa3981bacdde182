#include <mfc/olecontrol.h>

#include <win32/folders.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/registry.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>

COleVariant COleVariant::i2(short value) {
    COleVariant v;
    v.type = I2;
    v.lVal = value;
    return v;
}
COleVariant COleVariant::i4(long value) {
    COleVariant v;
    v.type = I4;
    v.lVal = value;
    return v;
}
COleVariant COleVariant::r8(double value) {
    COleVariant v;
    v.type = R8;
    v.dblVal = value;
    return v;
}
COleVariant COleVariant::boolean(bool value) {
    COleVariant v;
    v.type = Bool;
    v.lVal = value ? 1 : 0;
    return v;
}
COleVariant COleVariant::str(std::string value) {
    COleVariant v;
    v.type = Str;
    v.strVal = std::move(value);
    return v;
}
COleVariant COleVariant::dispatch(COleDispatch* object) {
    COleVariant v;
    v.type = Dispatch;
    v.pdispVal = object;
    return v;
}

COleVariant COleVariant::byRef(COleVariant* target) {
    COleVariant v;
    v.type = ByRef;
    v.pvarVal = target;
    return v;
}

std::string COleVariant::asString() const {
    const COleVariant& v = deref();
    switch (v.type) {
    case Str: return v.strVal;
    case I2:
    case I4:
    case Bool: return std::to_string(v.lVal);
    case R8: {
        char text[32];
        std::snprintf(text, sizeof text, "%g", v.dblVal);
        return text;
    }
    default: return std::string();
    }
}

long COleVariant::asLong() const {
    switch (type) {
    case ByRef:
        return pvarVal != nullptr ? pvarVal->asLong() : 0;
    case I2:
    case I4:
    case Bool:
        return lVal;
    case R8:
        return static_cast<long>(dblVal);
    default:
        return 0;
    }
}

double COleVariant::asDouble() const {
    const COleVariant& v = deref();
    return v.type == R8 ? v.dblVal : static_cast<double>(v.asLong());
}

bool COleDispatch::getProperty(DISPID, COleVariant&) { return false; }
bool COleDispatch::putProperty(DISPID, const COleVariant&) { return false; }
bool COleDispatch::invoke(DISPID, const std::vector<COleVariant>&, COleVariant&) { return false; }

HWND COleControl::window() const { return m_host != nullptr ? m_host->GetSafeHwnd() : m_site; }
CWnd* COleControl::host() const { return m_host; }
bool COleControl::onMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

namespace {
// The event of the control in `window`: its own host first when that is a sink (an event reflected
// to the control's class), then the parent's sink unless the host answered TRUE.
void fireFrom(HWND window, DISPID event, const std::vector<COleVariant>& args) {
    if (window == nullptr) return;
    if (auto* own = dynamic_cast<COleEventSink*>(CWnd::FromHandlePermanent(window)))
        if (own->OnControlEvent(static_cast<UINT>(::GetDlgCtrlID(window)), event, args)) return;
    HWND parentWindow = window != nullptr ? ::GetParent(window) : nullptr;
    CWnd* parent = parentWindow != nullptr ? CWnd::FromHandlePermanent(parentWindow) : nullptr;
    if (auto* sink = dynamic_cast<COleEventSink*>(parent))
        sink->OnControlEvent(static_cast<UINT>(::GetDlgCtrlID(window)), event, args);
}
}  // namespace

void COleControl::fireEvent(DISPID event, const std::vector<COleVariant>& args) { fireFrom(window(), event, args); }

namespace {

std::string classKey(std::string clsid) {
    for (char& c : clsid) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return clsid;
}

std::mutex s_lock;
std::map<std::string, rz::afx::ControlFactory>& factories() {
    static std::map<std::string, rz::afx::ControlFactory> table;
    return table;
}

// The factory of the class id, loading the library that the registry names for it
// (HKEY_CLASSES_ROOT\CLSID\{…}\InprocServer32, a library of the application folder) when none
// is registered yet; the library registers its factories as it loads and stays loaded.
rz::afx::ControlFactory findFactory(const std::string& clsid) {
    const std::string key = classKey(clsid);
    for (int attempt = 0; attempt < 2; ++attempt) {
        {
            std::lock_guard<std::mutex> guard(s_lock);
            auto found = factories().find(key);
            if (found != factories().end()) return found->second;
        }
        if (attempt != 0) break;
        HKEY server = nullptr;
        const std::string path = "CLSID\\" + clsid + "\\InprocServer32";
        if (RegOpenKeyEx(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &server) != ERROR_SUCCESS) break;
        char name[260] = {};
        DWORD size = sizeof name - 1, type = 0;
        const LONG read = RegQueryValueEx(server, "", nullptr, &type, reinterpret_cast<LPBYTE>(name), &size);
        RegCloseKey(server);
        const std::string library(name);
        // only a library of the application folder, named without a folder
        if (read != ERROR_SUCCESS || type != REG_SZ || library.empty() ||
            library.find_first_of("/\\:") != std::string::npos)
            break;
        const std::string folder = rz::applicationFolder();
        if (folder.empty() || LoadLibrary(rz::join(folder, library).c_str()) == nullptr) break;
    }
    return nullptr;
}

}  // namespace

namespace rz::afx {
void registerControl(const std::string& clsid, ControlFactory factory) {
    std::lock_guard<std::mutex> guard(s_lock);
    factories()[classKey(clsid)] = std::move(factory);
}
void unregisterControl(const std::string& clsid) {
    std::lock_guard<std::mutex> guard(s_lock);
    factories().erase(classKey(clsid));
}
bool isControlRegistered(const std::string& clsid) {
    std::lock_guard<std::mutex> guard(s_lock);
    return factories().count(classKey(clsid)) != 0;
}
}  // namespace rz::afx

namespace {
// The controls of dialog sites not yet taken over by a host, by their window.
std::map<HWND, std::unique_ptr<COleControl>>& sites() {
    static std::map<HWND, std::unique_ptr<COleControl>> table;
    return table;
}
COleControl* siteControl(HWND window) {
    std::lock_guard<std::mutex> guard(s_lock);
    auto found = sites().find(window);
    return found != sites().end() ? found->second.get() : nullptr;
}
}  // namespace

// The procedure of a site: the control made by its class name handles the messages first.
LRESULT rzControlSiteProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        char name[128] = {};
        ::GetClassName(window, name, sizeof name);
        rz::afx::ControlFactory factory = findFactory(name);
        std::unique_ptr<COleControl> control = factory ? factory() : nullptr;
        if (!control) return FALSE;
        control->m_site = window;
        std::lock_guard<std::mutex> guard(s_lock);
        sites()[window] = std::move(control);
    }
    COleControl* control = siteControl(window);
    LRESULT result = 0;
    if (control != nullptr && control->onMessage(message, wParam, lParam, result)) return result;
    if (message == WM_NCDESTROY) {
        std::unique_ptr<COleControl> gone;
        {
            std::lock_guard<std::mutex> guard(s_lock);
            auto found = sites().find(window);
            if (found != sites().end()) {
                gone = std::move(found->second);
                sites().erase(found);
            }
        }
    }
    result = ::DefWindowProc(window, message, wParam, lParam);
    if (message == WM_CREATE && control != nullptr) control->onCreate();
    return result;
}

namespace rz::afx {
void prepareControlSites(LPCDLGTEMPLATE dialogTemplate) {
    rz::DialogTemplateInfo info;
    if (!rz::readDialogTemplate(dialogTemplate, info)) return;
    static std::set<std::string> classes;
    for (const std::string& name : info.itemClasses) {
        if (name.empty() || name[0] != '{' || !findFactory(name)) continue;
        {
            std::lock_guard<std::mutex> guard(s_lock);
            if (!classes.insert(classKey(name)).second) continue;
        }
        WNDCLASS wc{};
        wc.style = CS_DBLCLKS;  // a control takes double clicks as its host does
        wc.lpfnWndProc = &rzControlSiteProc;
        wc.lpszClassName = name.c_str();
        ::RegisterClass(&wc);
    }
}
}  // namespace rz::afx

IMPLEMENT_DYNAMIC(COleControlHost, CWnd)

COleControlHost::COleControlHost() = default;
COleControlHost::~COleControlHost() {
    if (GetSafeHwnd() != nullptr) DestroyWindow();
    m_control.reset();
}

BOOL COleControlHost::CreateControl(LPCTSTR clsid, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                    CWnd* pParentWnd, UINT nID) {
    if (clsid == nullptr || m_control) return FALSE;
    rz::afx::ControlFactory factory = findFactory(clsid);
    std::unique_ptr<COleControl> control = factory ? factory() : nullptr;
    if (!control) return FALSE;
    control->m_host = this;
    m_control = std::move(control);
    if (!Create(nullptr, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID)) {
        m_control.reset();
        return FALSE;
    }
    m_control->onCreate();
    return TRUE;
}

bool COleControlHost::GetProperty(DISPID id, COleVariant& value) const {
    return m_control && m_control->getProperty(id, value);
}

COleVariant COleControlHost::GetProperty(DISPID id) const {
    COleVariant value;
    GetProperty(id, value);
    return value;
}

bool COleControlHost::SetProperty(DISPID id, const COleVariant& value) {
    return m_control && m_control->putProperty(id, value);
}

COleVariant COleControlHost::InvokeHelper(DISPID id, const std::vector<COleVariant>& args) {
    COleVariant result;
    InvokeHelper(id, args, result);
    return result;
}

bool COleControlHost::InvokeHelper(DISPID id, const std::vector<COleVariant>& args, COleVariant& result) {
    return m_control && m_control->invoke(id, args, result);
}

void COleControlHost::PreSubclassWindow() {
    CWnd::PreSubclassWindow();
    if (m_control) return;
    std::lock_guard<std::mutex> guard(s_lock);
    auto found = sites().find(GetSafeHwnd());
    if (found == sites().end()) return;
    m_control = std::move(found->second);
    sites().erase(found);
    m_control->m_host = this;
}

LRESULT COleControlHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (m_control && m_control->onMessage(message, wParam, lParam, result)) return result;
    return CWnd::WindowProc(message, wParam, lParam);
}

