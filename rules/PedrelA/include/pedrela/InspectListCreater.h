// The soil tests' inspection list (role 7): the engine's list, an entry titled by the element of
// special 22 of its section (a data sheet's exchange data by the data sheet's section 5019).
#pragma once

#include <moldo/InspectListCreaterImpl.h>
#include <win32/module.h>

#include <string>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT InspectListCreater : public InspectListCreaterImpl {
public:
    explicit InspectListCreater(IRule* rule);
    ~InspectListCreater() override;

protected:
    // Empty for an object without XML data or a section without the element.
    std::string getTitle(IRoroz* object) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
