// The evaluation words of a check finding, as the check log, the inspection documents and the
// result windows show and compare them.
#pragma once

struct Evaluation {
    static constexpr const char* Error = "エラー";
    static constexpr const char* Warning = "注意";
    static constexpr const char* Info = "情報";
};
