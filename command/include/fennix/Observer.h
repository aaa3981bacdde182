// The view side of a window: brought up to date from a request's bag after its subject's
// filter took the request. It may point at the window it updates (not owned).
#pragma once

class CWnd;
class CommandParameter;
class ObserverComposite;
class Subject;

class Observer {
public:
    virtual ~Observer();

    // True when attached to a subject.
    virtual bool initUpdate();
    // The bag may be null (a request offered to everyone).
    virtual bool update(CommandParameter* parameter) = 0;
    virtual Subject* getSubject();
    virtual CWnd* getTargetWindow();
    virtual bool setTargetWindow(CWnd* window);
    // Whether the command is enabled for the window; the base answers 0.
    virtual unsigned int isEnable(unsigned int commandID);

    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

protected:
    Observer();
    virtual bool setParent(Observer* parent);
    virtual Observer* getParent();

private:
    friend class Subject;
    friend class ObserverComposite;

    Subject* m_pSubject;
    CWnd* m_pTargetWindow;
    Observer* m_pParent;
};
