// What the standard security handler's permission value /P allows, read as the PDF checks report it.
#pragma once

#include <cstdint>

namespace pagewarden {

struct Permissions {
    bool print = true;                  // result byte 4
    bool modify = true;                 // 5
    bool selectText = true;             // 6
    bool annotationsAndFormFields = true;  // 7
    bool assemble = true;               // 10
    bool copy = true;                   // 11
    bool accessibility = true;          // 12
    bool annotate = true;               // 13
    bool fillIn = true;                 // 14
    bool sign = true;                   // 15
    bool templatePages = true;          // 16
};

// `value` is /P (any integer form; its low 32 bits count), `revision` the handler's /R (0 when the
// dictionary has none). Revision 2 gives the low bits their older meanings (16: selecting text,
// 32: annotations and form fields), later revisions the newer ones (16: copying, 32: annotating).
// Without a revision the sign of the value decides, as values of -128 or below only come from the
// newer handlers. Form filling, signing, template pages and assembly are withheld only together
// with changing the document, and accessibility only together with copying.
Permissions decodePermissions(int64_t value, int revision);

}  // namespace pagewarden
