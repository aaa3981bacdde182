// Message boxes answered by a test: each box's text is kept, and the answers given in turn, the
// default button's once they run out.
#pragma once

#include <win32/modal.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tarrow_test {

inline std::function<int(const rz::MessageBoxCall&)> answeringInTurn(std::vector<std::string>& boxes,
                                                                      std::deque<int>& answers) {
    return [&boxes, &answers](const rz::MessageBoxCall& call) {
        boxes.push_back(call.text);
        if (answers.empty()) return rz::defaultMessageBoxAnswer(call.type);
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    };
}

}  // namespace tarrow_test
