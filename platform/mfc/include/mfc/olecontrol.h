// Controls made by class id and hosted in a window of their own, called by dispatch id (the
// ActiveX host of MFC, in the small form the program needs). A control library registers a
// factory for each class id it provides when it is loaded; a class id without a factory loads
// the library that HKEY_CLASSES_ROOT\CLSID\{…}\InprocServer32 names (a library of the
// application folder, by its file name) and looks again. The program creates a control with
// COleControlHost::CreateControl, reads and writes its properties and calls its methods by
// dispatch id with a few kinds of values, and receives its events in the parent window through
// COleEventSink. A dialog template may name a control by its class id in a CONTROL line: the
// dialog makes the control in a window of its own there (a site), and a COleControlHost that
// subclasses that window (DDX_Control) takes the control over.
#pragma once

#include <mfc/exception.h>
#include <mfc/wnd.h>
#include <win32/dialog.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

typedef long DISPID;

// Standard dispatch ids.
#define DISPID_BACKCOLOR (-501)
#define DISPID_MOUSEDOWN (-605)
#define DISPID_MOUSEMOVE (-606)
#define DISPID_MOUSEUP (-607)

class COleDispatch;

// A value passed to or from a control: empty, a 16- or 32-bit integer, a double, a bool, a
// string (CP932), an object of the control (not owned: it lives as long as its control) or a
// reference to a value of the caller (an event's argument that the sink may change, such as a
// cancel flag).
struct COleVariant {
    enum Type { Empty, I2, I4, R8, Bool, Str, Dispatch, ByRef };
    Type type = Empty;
    long lVal = 0;
    double dblVal = 0.0;
    std::string strVal;
    COleDispatch* pdispVal = nullptr;
    COleVariant* pvarVal = nullptr;

    static COleVariant i2(short value);
    static COleVariant i4(long value);
    static COleVariant r8(double value);
    static COleVariant boolean(bool value);
    static COleVariant str(std::string value);
    static COleVariant dispatch(COleDispatch* object);
    static COleVariant byRef(COleVariant* target);

    // A reference's value is the target's; setting one writes the target (a plain value is set).
    const COleVariant& deref() const { return type == ByRef && pvarVal != nullptr ? *pvarVal : *this; }
    void set(const COleVariant& value) const {
        if (type == ByRef && pvarVal != nullptr) *pvarVal = value;
    }

    // The value as a number (a bool is 1 or 0; a string or an object 0).
    long asLong() const;
    double asDouble() const;
    // A string as it is, a number in decimal, empty otherwise.
    std::string asString() const;
    bool asBool() const { return asLong() != 0; }
};

// An object called by dispatch id. Each answers false for an id it does not know.
class COleDispatch {
public:
    virtual ~COleDispatch() = default;
    virtual bool getProperty(DISPID id, COleVariant& value);
    virtual bool putProperty(DISPID id, const COleVariant& value);
    // A method, or a property read with arguments.
    virtual bool invoke(DISPID id, const std::vector<COleVariant>& args, COleVariant& result);
};

class COleControlHost;
LRESULT rzControlSiteProc(HWND, UINT, WPARAM, LPARAM);

// A call on a control that failed: the status and the id of the interface called, as the typed
// wrappers of controls raise it.
class COleCallException : public CException {
public:
    COleCallException(long status, std::string iid) : m_status(status), m_iid(std::move(iid)) {}
    long m_status;
    std::string m_iid;
};
// The status of a call the control refused (an unknown id, a value or index out of range).
constexpr long kOleCallRefused = static_cast<long>(0x80020009u);

// A control's implementation, made by its class id's factory for one host window.
class COleControl : public COleDispatch {
public:
    // The host's window; null before it is made.
    HWND window() const;
    CWnd* host() const;
    // Called once the host window exists.
    virtual void onCreate() {}
    // A message of the host window; true when the control handled it (then `result` is the answer).
    virtual bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    // Tells the host's parent (its COleEventSink) of the event.
    void fireEvent(DISPID event, const std::vector<COleVariant>& args);

private:
    friend class COleControlHost;
    friend LRESULT rzControlSiteProc(HWND, UINT, WPARAM, LPARAM);
    COleControlHost* m_host = nullptr;
    HWND m_site = nullptr;  // the window a dialog made for it, before a host takes it over
};

// Implemented by a window whose child controls tell it of their events (MFC's event sink map); a
// host that implements it hears its own control's events first (reflection) and answers TRUE to
// keep them from the parent.
class COleEventSink {
public:
    virtual ~COleEventSink() = default;
    // The control of id `id` fired `event`; true when handled.
    virtual BOOL OnControlEvent(UINT id, DISPID event, const std::vector<COleVariant>& args) = 0;
};

// The window of a control: made by CreateControl, it passes its messages to the control first
// and owns it.
class COleControlHost : public CWnd {
    DECLARE_DYNAMIC(COleControlHost)
public:
    COleControlHost();
    ~COleControlHost() override;

    // Makes the control of the class id (case does not matter, braces included) in a new child
    // window; FALSE when no factory is registered for it (after loading its library, when the
    // registry names one) or the window cannot be made.
    BOOL CreateControl(LPCTSTR clsid, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       UINT nID);
    COleControl* GetControl() const { return m_control.get(); }

    // Calls by dispatch id; an unknown id, or no control, gives an empty value (false).
    bool GetProperty(DISPID id, COleVariant& value) const;
    COleVariant GetProperty(DISPID id) const;
    bool SetProperty(DISPID id, const COleVariant& value);
    COleVariant InvokeHelper(DISPID id, const std::vector<COleVariant>& args = {});
    // The same call, answering whether the control took it.
    bool InvokeHelper(DISPID id, const std::vector<COleVariant>& args, COleVariant& result);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Subclassing a dialog's control site takes its control over.
    void PreSubclassWindow() override;

private:
    friend class COleControl;
    std::unique_ptr<COleControl> m_control;
};

namespace rz::afx {
using ControlFactory = std::function<std::unique_ptr<COleControl>()>;
// The factory of a class id, for the life of the process or until unregistered.
void registerControl(const std::string& clsid, ControlFactory factory);
void unregisterControl(const std::string& clsid);
bool isControlRegistered(const std::string& clsid);
// Readies the class ids that the template's items name ("{…}") so that the dialog can make them
// in sites; a class id without a control is left alone (the item then fails as any unknown class).
void prepareControlSites(LPCDLGTEMPLATE dialogTemplate);
}  // namespace rz::afx
