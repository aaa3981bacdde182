// A dialog's big icon as people see it in its title bar: the dialog made from its template with
// the library's resources, its big icon there and 32 x 32; the dialog destroyed again.
#pragma once

#include <tarrow/ResourceHandleGuard.h>

#include <mfc/dialog.h>
#include <win32/wingdi.h>

#include <gtest/gtest.h>

namespace tarrow_test {

// The icon comes back in `icon` (null when there is none).
inline ::testing::AssertionResult showsBigIcon(CDialog& dialog, UINT templateId, HICON& icon) {
    icon = nullptr;
    {
        tarrow::ResourceHandleGuard resources;
        if (!dialog.Create(templateId, nullptr)) return ::testing::AssertionFailure() << "the dialog is not made";
    }
    icon = dialog.GetIcon(TRUE);
    ICONINFO info{};
    BITMAP colour{};
    const bool read =
        icon != nullptr && GetIconInfo(icon, &info) && GetObject(info.hbmColor, sizeof colour, &colour) != 0;
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    dialog.DestroyWindow();
    if (!read) return ::testing::AssertionFailure() << "no big icon";
    if (colour.bmWidth != 32 || colour.bmHeight != 32)
        return ::testing::AssertionFailure() << colour.bmWidth << " x " << colour.bmHeight;
    return ::testing::AssertionSuccess();
}

}  // namespace tarrow_test
