// The message maps of the print jobs' main window and view, once for every test program.
#include "PrintJobs.h"

namespace inkra_test {
BEGIN_MESSAGE_MAP(JobFrame, CFrameWnd)
ON_MESSAGE(WM_USER, &JobFrame::OnRequest)
END_MESSAGE_MAP()
IMPLEMENT_DYNCREATE(JobView, CView)
BEGIN_MESSAGE_MAP(JobView, CView)
ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()
}  // namespace inkra_test
