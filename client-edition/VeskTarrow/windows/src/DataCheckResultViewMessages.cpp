// The client edition's check-result view takes its size and prints the check results through the
// view's standard printing.
#include "DataCheckResultView.h"

BEGIN_MESSAGE_MAP(DataCheckResultView, CView)
    ON_WM_SIZE()
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview)
END_MESSAGE_MAP()
