#pragma once
// A test that logs an error fails unless it said it expected one. While an ExpectErrors lives,
// errors whose text contains its pattern are expected; it fails the test if none came, so a
// stale expectation does not linger. Errors are judged as the expectation starts and ends and
// after each test (test_main.cpp), so one logged outside its scope still counts as unexpected.
//
//   testing_support::ExpectErrors expect("missing link");
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace testing_support {

class ExpectErrors {
  public:
    explicit ExpectErrors(std::string pattern) : pattern_(std::move(pattern)) {
        JudgeErrors();
        Live().push_back(this);
    }
    ~ExpectErrors() {
        JudgeErrors();
        Live().erase(std::find(Live().begin(), Live().end(), this));
        EXPECT_TRUE(met_) << "expected an error containing \"" << pattern_ << "\"; none was logged";
    }
    ExpectErrors(const ExpectErrors&) = delete;
    ExpectErrors& operator=(const ExpectErrors&) = delete;

    // Takes the errors logged since the last judgement and fails the current test for each
    // one that no live expectation covers.
    static void JudgeErrors() {
        eng::Log::Errors errors = eng::Log::TakeErrors();
        for (const std::string& line : errors.lines) {
            auto covers = [&line](ExpectErrors* e) {
                return line.find(e->pattern_) != std::string::npos;
            };
            auto it = std::find_if(Live().rbegin(), Live().rend(), covers);
            if (it != Live().rend()) {
                (*it)->met_ = true;
            } else {
                ADD_FAILURE() << "unexpected error logged: " << line;
            }
        }
        if (errors.count > errors.lines.size()) {
            ADD_FAILURE() << errors.count - errors.lines.size() << " more errors logged";
        }
    }

  private:
    static std::vector<ExpectErrors*>& Live() {
        static std::vector<ExpectErrors*> live;
        return live;
    }

    std::string pattern_;
    bool met_ = false;
};

}  // namespace testing_support
