// The heading pictures of the register's sort by a column: the sorted column shows its state
// (unsorted, ascending, descending: pictures 273, 272, 274), every other column the unsorted
// one. The grid shows the handles it is given, so the state's picture is kept until the next
// sort or until the register goes.
#pragma once

#include <win32/window.h>

class CVSFlexGrid;

class RegisterHeadingSort {
public:
    RegisterHeadingSort() = default;
    ~RegisterHeadingSort();
    RegisterHeadingSort(const RegisterHeadingSort&) = delete;
    RegisterHeadingSort& operator=(const RegisterHeadingSort&) = delete;

    // The pictures of sort state `state` (0-2) with `column` the sorted one; false, the headings
    // as they were, when the state is none of them or a picture does not load.
    bool showPictures(CVSFlexGrid& flex, long column, int state);

private:
    HICON m_picture = nullptr;
};
