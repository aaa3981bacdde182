// GDI wrappers: the temporary objects a thread gets from a handle (CGdiObject::FromHandle, and
// what CDC::SelectObject hands back) only show the handle; when the thread ends they go, and the
// objects they showed stay with whoever made them.
#include <mfc/afx.h>
#include <testkit/testkit.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(GdiTemporaries, AThreadThatEndsLeavesTheObjectsItWasShownToTheirOwner) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(8, 4, 1, 32, nullptr));
    CPen pen;
    ASSERT_TRUE(pen.CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
    CBrush brush;
    ASSERT_TRUE(brush.CreateSolidBrush(RGB(4, 5, 6)));
    struct Case {
        std::string what;
        std::function<void()> onTheThread;
    };
    const std::vector<Case> cases = {
        // a worker draws into a bitmap of its owner: selecting it back out hands it back as a temporary
        {"a bitmap selected in and out of a memory DC",
         [&] {
             CDC memory;
             memory.CreateCompatibleDC(nullptr);
             CBitmap* before = memory.SelectObject(&bitmap);
             memory.FillSolidRect(0, 0, 8, 4, RGB(255, 255, 255));
             memory.SelectObject(before);
         }},
        {"a pen looked up by its handle", [&] { CGdiObject::FromHandle(pen.GetSafeHandle()); }},
        {"a brush looked up by its handle", [&] { CGdiObject::FromHandle(brush.GetSafeHandle()); }},
    };
    for (const Case& c : cases) {
        std::thread(c.onTheThread).join();
        EXPECT_EQ(::GetObjectType(bitmap.GetSafeHandle()), static_cast<DWORD>(OBJ_BITMAP)) << c.what;
        EXPECT_EQ(::GetObjectType(pen.GetSafeHandle()), static_cast<DWORD>(OBJ_PEN)) << c.what;
        EXPECT_EQ(::GetObjectType(brush.GetSafeHandle()), static_cast<DWORD>(OBJ_BRUSH)) << c.what;
    }
    BITMAP shape{};
    ASSERT_NE(bitmap.GetBitmap(&shape), 0);
    EXPECT_EQ(shape.bmWidth, 8);
    EXPECT_EQ(shape.bmHeight, 4);
}

}  // namespace
