// A subject filter that takes every request: the subject itself records or counts them.
#pragma once

#include <fennix/SubjectFilter.h>

class CommandParameter;
class Subject;

namespace tarrow_test {

class TakeAll : public SubjectFilter {
public:
    explicit TakeAll(Subject* subject) : SubjectFilter(subject) {}
    bool get(CommandParameter*) override { return true; }
    bool isInclude(CommandParameter*) override { return true; }
    bool initUpdate() override { return true; }
};

}  // namespace tarrow_test
