// The edition under test: the user-interface library that this test program links (Tarrow or
// VeskTarrow, built from the same sources), the product that loads it and the shell that starts
// that product. Every test of the user interface runs in both programs.
#pragma once

#include <tarrow/Edition.h>

#include <string>

namespace tarrow_test {

constexpr unsigned int kProduct = tarrow::kClientEdition ? 4003 : 4001;
constexpr const char* kShell = tarrow::kClientEdition ? "Ombrel" : "Ombrel4001";
// The library's file in EXTENSION/.
inline std::string libraryObject() { return std::string(TARROW_LIBRARY_NAME) + ".so"; }
// The product's master folder below an application folder or the per-user root.
inline std::string productFolder(const std::string& root) { return root + "/" + std::to_string(kProduct); }
// A reference picture's file name where the editions draw differently: "<name>.png" for the
// general edition, "<name>_client.png" for the client's.
inline std::string editionPicture(const std::string& name) {
    return name + (tarrow::kClientEdition ? "_client" : "") + ".png";
}

}  // namespace tarrow_test

// First line of a test of the general edition's own reading wizard (its start page, its longer
// page sequence, its entry and the pages the client edition replaces or lacks): the client
// edition's wizard has other pages and its own tests.
#define SKIP_IN_CLIENT_EDITION(why)                  \
    if (tarrow::kClientEdition) {                    \
        GTEST_SKIP() << "general edition only: " << why; \
    }
