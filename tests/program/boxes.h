// Shared by the program's tests: the boxes the program shows, answered and recorded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/testing.h"

// Records every box and answers it with answer(box), the default button when that is 0.
class BoxLog {
public:
    explicit BoxLog(std::function<int(const wk::test::BoxRequest&)> answer = {}) : answer_(std::move(answer)) {
        wk::test::setResponder([this](const wk::test::BoxRequest& r) {
            boxes.push_back(r);
            int a = answer_ ? answer_(r) : 0;
            return a ? a : r.defaultButton;
        });
    }
    ~BoxLog() { wk::test::setResponder({}); }
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    std::vector<wk::test::BoxRequest> boxes;

private:
    std::function<int(const wk::test::BoxRequest&)> answer_;
};
