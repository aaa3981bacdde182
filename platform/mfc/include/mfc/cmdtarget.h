// CCmdTarget: the base of every object that takes commands. Commands and their update requests
// reach it through OnCmdMsg, which walks the object's message map from the class to its bases.
#pragma once

#include <mfc/msgmap.h>
#include <mfc/object.h>
#include <win32/types.h>

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    ~CCmdTarget() override;

    // nCode 0 (CN_COMMAND) runs the command's handler, CN_UPDATE_COMMAND_UI (-1) its update
    // handler with pExtra as the CCmdUI; nonzero when a handler took it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The wait cursor: nothing is shown headless; the calls only nest.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    static const AFX_MSGMAP messageMap;
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    friend class CWnd;
};
