// The inspection tree control: a plain tree control that can be made by its class name.
#include "InspectTree.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(InspectTreeControl, IsATreeMadeByName) {
    CRuntimeClass* found = CRuntimeClass::FromName("InspectTree");
    ASSERT_NE(found, nullptr);
    std::unique_ptr<CObject> made(found->CreateObject());
    EXPECT_NE(dynamic_cast<CTreeCtrl*>(made.get()), nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CTreeCtrl)));
}

}  // namespace
