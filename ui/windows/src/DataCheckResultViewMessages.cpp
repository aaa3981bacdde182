// The general edition's check-result view takes only its size: it does not print.
#include "DataCheckResultView.h"

BEGIN_MESSAGE_MAP(DataCheckResultView, CView)
    ON_WM_SIZE()
END_MESSAGE_MAP()
