// The edition this user-interface library is built for. One source builds both: Tarrow for the
// general edition and VeskTarrow, with TARROW_CLIENT_EDITION=1, for the client edition. Code that
// asks for the library's own module goes by kLibraryFile, never by a spelled-out name.
#pragma once

#ifndef TARROW_CLIENT_EDITION
#define TARROW_CLIENT_EDITION 0
#endif

#if TARROW_CLIENT_EDITION
#define TARROW_LIBRARY_NAME "VeskTarrow"
#define TARROW_LIBRARY_EDITION "client"
#else
#define TARROW_LIBRARY_NAME "Tarrow"
#define TARROW_LIBRARY_EDITION "general"
#endif

namespace tarrow {
constexpr bool kClientEdition = TARROW_CLIENT_EDITION != 0;
// The library's file as the core and the masters name it.
constexpr const char kLibraryFile[] = TARROW_LIBRARY_NAME ".dll";

// The editions a row of a table belongs to, where the editions differ only by rows.
enum Editions : unsigned { General = 1, Client = 2, BothEditions = General | Client };
constexpr Editions kThisEdition = kClientEdition ? Client : General;
constexpr bool inThisEdition(Editions editions) { return (editions & kThisEdition) != 0; }
}  // namespace tarrow
