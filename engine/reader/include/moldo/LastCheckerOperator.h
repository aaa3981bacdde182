// The last-checker stage after the last medium: its action writes "最終データチェックを行っています。"
// (600) to the image-read log; createChildren moves every last checker of the register (in the
// order of guideline key type, then check id) into a leaf of its own, which runs and deletes it.
// Checkers always have one owner: the register until a leaf takes them, then the leaf.
#pragma once

#include <axiomet/IRuleChecker.h>

#include <list>

class IImageReadItem;

class LastCheckerOperator : public IRuleChecker {
public:
    LastCheckerOperator();
    ~LastCheckerOperator() override;

    bool action() override;
    // One leaf per registered last checker, appended under `parent`; the register is empty
    // afterwards. The number of children.
    virtual int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& children);

    // Ends the register of a reading: deletes the checkers still in it and discards it.
    static void discardRegister();
};
