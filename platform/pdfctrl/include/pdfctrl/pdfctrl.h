// The PDF reader control (library RzPdfCtrl), made by class id through the MFC host
// (mfc/olecontrol.h): method 2 (a path) loads a PDF file and answers whether it could be read;
// the control then draws its first page fitted into its window, on white. kPageCount reads the
// number of pages of the file loaded (0 before one is); kCurrentPage reads the page drawn (from 1;
// 0 before a file is loaded) and, set, draws another: a page outside the file is refused.
#pragma once

namespace rz::pdf {

// The class id (defined in the library, so that a program naming it loads it).
extern const char kPdfClsid[];
constexpr long kPageCount = 0x7101;
constexpr long kCurrentPage = 0x7102;

// Registers the control's factory again (after a test took it away).
void registerControl();

}  // namespace rz::pdf
