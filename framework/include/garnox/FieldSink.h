// Where a role writes its fields: one child element of its "Role" element per value, holding
// the value as its text (an empty value too). The same fields go into a document element when
// an object is serialized, and straight to the file when the work area streams its objects.
#pragma once

#include <string>

namespace garnox {

class FieldSink {
public:
    virtual void field(const std::string& name, const std::string& value) = 0;

protected:
    ~FieldSink() = default;
};

}  // namespace garnox
