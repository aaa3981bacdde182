// The controller of one MDI child frame of class T (Tarrow's CMDIChildWndEx), made by a
// ChildFrameWndFactory. The frame is MFC's: it is deleted when its window is destroyed. When
// the frame is destroyed it asks, through AppCommand::ViewClose with its window type and key, that the
// window manager tear its window down.
#pragma once

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/VisitorClass.h>
#include <tarrow/VisitorWnd.h>
#include <tarrow/WindowTypeStoredController.h>

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/CommandUtils.h>
#include <fennix/ICommand.h>
#include <fennix/MidWndController.h>
#include <fennix/TParameter.h>
#include <garnox/RorozNumbers.h>

#include <mfc/rebar.h>
#include <win32/commctrl.h>

#include <memory>

template <class T>
class FrameWndController : public WindowTypeStoredController<MidWndController> {
public:
    class VisitorWnd : public tarrow::VisitorWndBase<T, FrameWndController> {
    public:
        typedef tarrow::VisitorWndBase<T, FrameWndController> Base;
        using Base::Base;

        static CRuntimeClass* runtimeClass() { return s_class.get(); }
        CRuntimeClass* GetRuntimeClass() const override { return s_class.get(); }

        // The rebar of the frame's tool bar, disposed of when the frame closes.
        void setReBar(CReBar* reBar) { m_pReBar = reBar; }
        CReBar* getReBar() const { return m_pReBar; }

        // Every child frame opens visible and maximised.
        BOOL PreCreateWindow(CREATESTRUCT& cs) override {
            cs.style |= WS_VISIBLE | WS_MAXIMIZE;
            return T::PreCreateWindow(cs);
        }

        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (this->controllerTakes(message, wParam, lParam)) return 1;
            if (message == WM_CREATE) return T::OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)) == -1 ? -1 : 0;
            const LRESULT result = T::WindowProc(message, wParam, lParam);
            if (message == WM_DESTROY) frameClose();
            return result;
        }

    private:
        void frameClose() {
            FrameWndController* controller = this->m_pController;
            this->m_pController = nullptr;
            if (m_pReBar != nullptr) dropBands();
            if (controller != nullptr) controller->onFrameClose();
            if (m_pReBar != nullptr) {
                CReBar* reBar = m_pReBar;
                m_pReBar = nullptr;
                reBar->DestroyWindow();
                delete reBar;
            }
        }

        // Each band's child goes with its band; only objects that already exist are deleted.
        void dropBands() {
            HWND reBar = m_pReBar->GetSafeHwnd();
            if (reBar == nullptr) return;
            const LRESULT count = ::SendMessage(reBar, RB_GETBANDCOUNT, 0, 0);
            for (LRESULT i = 0; i < count; ++i) {
                REBARBANDINFO info{};
                info.cbSize = sizeof(info);
                info.fMask = RBBIM_CHILD;
                ::SendMessage(reBar, RB_GETBANDINFO, 0, reinterpret_cast<LPARAM>(&info));
                CWnd* child = info.hwndChild != nullptr ? CWnd::FromHandlePermanent(info.hwndChild) : nullptr;
                ::SendMessage(reBar, RB_DELETEBAND, 0, 0);
                if (child != nullptr) {
                    child->DestroyWindow();
                    delete child;
                }
            }
        }

        CReBar* m_pReBar = nullptr;
        static tarrow::VisitorClass s_class;
    };

    FrameWndController(unsigned int productID, VisitorWnd* frame)
        : WindowTypeStoredController<MidWndController>(productID), m_pFrame(frame) {}
    // A frame that outlives its controller (the window manager ended first) asks nothing more.
    ~FrameWndController() override { detachFrame(); }

    CWnd* getControlWindow() override { return m_pFrame; }
    void detachWindow() override { detachVisitorWnd(); }

    virtual VisitorWnd* getVisitorWnd() { return m_pFrame; }
    // The frame keeps its controller until it is destroyed.
    virtual void detachVisitorWnd() {}
    virtual bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
        (void)message;
        (void)wParam;
        (void)lParam;
        return false;
    }
    virtual bool PreTranslateMessage(MSG* pMsg) {
        (void)pMsg;
        return false;
    }
    virtual int onFrameHook(void* data) {
        (void)data;
        return 0;
    }
    // AppCommand::ViewClose for this window, run at once; false when it cannot be made or fails. The
    // command deletes this controller: nothing of it is touched afterwards.
    virtual bool onFrameClose() {
        auto* parameter = new CommandParameter();
        parameter->setParameter("WndType", new TParameter<unsigned int>(m_wndType));
        parameter->setParameter("WndKey", new TParameter<unsigned int>(m_key));
        try {
            std::unique_ptr<ICommand> command(createCommandWithParameter(AppCommand::ViewClose, parameter));
            if (command == nullptr) {
                delete parameter;
                return false;
            }
            return brume::activeManager<CommandUtils>(MANAGER_COMMAND_FACTORY).inProcessCommand(command.get());
        } catch (...) {
            return false;
        }
    }

    void setWndType(unsigned int type) { m_wndType = type; }
    unsigned int getWndType() const { return m_wndType; }
    void setKey(unsigned int key) { m_key = key; }
    unsigned int getKey() const { return m_key; }

private:
    void detachFrame() {
        if (m_pFrame != nullptr && m_pFrame->m_pController == this) m_pFrame->m_pController = nullptr;
    }

    VisitorWnd* m_pFrame;
    unsigned int m_wndType = 0;
    unsigned int m_key = 0;
};

template <class T>
tarrow::VisitorClass FrameWndController<T>::VisitorWnd::s_class("FrameWndController", T::GetThisClass(),
                                                                sizeof(VisitorWnd), tarrow::visitorCreator<VisitorWnd>());
