// The general edition's check-result view controller: the output button alone.
#include <tarrow/DataCheckResultViewController.h>

#include <mfc/cmdui.h>

DataCheckResultViewController::~DataCheckResultViewController() { delete m_pageMap; }

int DataCheckResultViewController::OnCommand(unsigned int commandID, void* data) {
    if (commandID != ID_CHECKRESULT_OUTPUT) return 0;
    return onOutPut(data) ? 1 : 0;
}

int DataCheckResultViewController::OnUpdateCmdUI(CCmdUI* cmdUI) { return updateOutput(cmdUI); }

bool DataCheckResultViewController::WindowProc(UINT, WPARAM, LPARAM) { return false; }
