#include "RegisterHeadingSort.h"

#include <tarrow/ResourceHandleGuard.h>

#include <grid/VSFlexGrid.h>
#include <grid/grid.h>
#include <mfc/winapp.h>
#include <win32/wingdi.h>

#include <cstdint>

namespace {

const int kAscendingIcon = 272, kUnsortedIcon = 273, kDescendingIcon = 274, kHeadingIconSize = 17;

}  // namespace

RegisterHeadingSort::~RegisterHeadingSort() {
    if (m_picture != nullptr) ::DestroyIcon(m_picture);
}

bool RegisterHeadingSort::showPictures(CVSFlexGrid& flex, long column, int state) {
    const int pictures[3] = {kUnsortedIcon, kAscendingIcon, kDescendingIcon};
    if (state < 0 || state > 2) return false;
    HICON picture = nullptr, unsorted = nullptr;
    {
        tarrow::ResourceHandleGuard resources;
        HINSTANCE module = AfxGetResourceHandle();
        picture = static_cast<HICON>(
            ::LoadImage(module, MAKEINTRESOURCE(pictures[state]), IMAGE_ICON, kHeadingIconSize, kHeadingIconSize, 0));
        unsorted = static_cast<HICON>(::LoadImage(module, MAKEINTRESOURCE(kUnsortedIcon), IMAGE_ICON, kHeadingIconSize,
                                                  kHeadingIconSize, LR_SHARED));
    }
    if (picture == nullptr || unsorted == nullptr) {
        if (picture != nullptr) ::DestroyIcon(picture);
        return false;
    }
    // the grid keeps the handles it shows: the state picture stays until the next sort
    if (m_picture != nullptr) ::DestroyIcon(m_picture);
    m_picture = picture;
    for (long c = 0; c < flex.GetCols(); ++c) {
        HICON shown = c == column ? picture : unsorted;
        flex.SetCell(rz::grid::kCellPicture, 0, c, 0, c,
                     COleVariant::i4(static_cast<long>(reinterpret_cast<intptr_t>(shown))));
    }
    return true;
}
