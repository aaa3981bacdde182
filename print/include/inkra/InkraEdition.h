// The edition this printing library is built for: the user-interface library it links decides
// (VeskTarrow brings TARROW_CLIENT_EDITION=1). Code that asks for the library's own module goes by
// kLibraryFile.
#pragma once

#include <tarrow/Edition.h>

// The single-item printer's class (inkra/PrinterSingle.h): PrinterSingle in the client edition,
// Printer in the general edition, where the thumbnail printer derives from it.
#if TARROW_CLIENT_EDITION
#define INKRA_LIBRARY_NAME "VeskInkra"
#define INKRA_SINGLE_PRINTER PrinterSingle
#else
#define INKRA_LIBRARY_NAME "Inkra"
#define INKRA_SINGLE_PRINTER Printer
#endif

namespace inkra {
constexpr bool kClientEdition = TARROW_CLIENT_EDITION != 0;
constexpr const char kLibraryFile[] = INKRA_LIBRARY_NAME ".dll";
}  // namespace inkra
