// The disk-last-checker stage after each medium: its action writes "データチェックを行っています。"
// (607) to the image-read log; createChildren moves every disk last checker of the list into a
// leaf of its own (weighted by the checker's expected time). The item's pass gives a checker whose
// target was not on the medium (return value 11) back to the list, ahead of the next medium's.
// Checkers always have one owner: the list until a leaf takes them, then the leaf.
#pragma once

#include <axiomet/IRuleChecker.h>

#include <list>

class IDataDiskLastChecker;
class IImageReadItem;

class DiskLastCheckerOperator : public IRuleChecker {
public:
    DiskLastCheckerOperator();
    ~DiskLastCheckerOperator() override;

    bool action() override;
    // One leaf per listed disk last checker, appended under `parent`; the list is empty
    // afterwards. The number of children.
    virtual int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& children);

    // Puts a checker back into the list for the next medium; false (checker not taken) without one.
    static bool keepForNextMedium(IDataDiskLastChecker* checker);
    // Ends the list of a reading: deletes the checkers still in it and discards it.
    static void discardRegister();
};
