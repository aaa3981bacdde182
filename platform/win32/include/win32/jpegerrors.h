#pragma once
// The error handling every libjpeg decompression of ours shares: an error jumps back to the
// caller's set-up point with the library's message kept, and a file that ends early is noted
// instead of printed. Include after <jpeglib.h> and <jerror.h>.

#include <csetjmp>

namespace rz::jpeg {

struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool cutShort;
};

inline void onError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

inline void onMessage(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) errors->cutShort = true;
}

}  // namespace rz::jpeg
