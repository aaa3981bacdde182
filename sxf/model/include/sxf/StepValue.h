// Values and entity instances of an ISO 10303-21 exchange structure, as the step reader hands
// them out. Strings are decoded to CP932 bytes; keywords are upper-cased.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sxf {

struct StepValue {
    enum class Kind : uint8_t {
        Missing,      // $
        Derived,      // *
        Integer,
        Real,
        String,       // text: the decoded bytes
        Enumeration,  // text: the name between the dots
        Reference,    // integer: the instance number
        Binary,       // text: the hex digits as written
        List,         // items, or references
        Typed,        // text: the type name; items: its one value
    };
    Kind kind = Kind::Missing;
    int64_t integer = 0;
    double real = 0.0;
    std::string text;
    std::vector<StepValue> items;
    // A list whose entries are all references holds their numbers here instead of in `items`:
    // a drawing's sheet may list a million of them.
    std::vector<int64_t> references;

    bool isString() const { return kind == Kind::String; }
    bool isList() const { return kind == Kind::List; }
    bool isReference() const { return kind == Kind::Reference; }
    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    double number() const { return kind == Kind::Integer ? static_cast<double>(integer) : real; }
    // Entries of a list.
    size_t size() const { return items.size() + references.size(); }
};

// One record of an instance: the whole of a simple instance, or one part of a complex one.
// `parsed` is false for parts whose parameters were passed over unread.
struct StepPartial {
    std::string name;
    std::vector<StepValue> params;
    bool parsed = true;
};

struct StepInstance {
    int64_t id = 0;  // 0 for the entities of the header section
    bool complex = false;
    std::vector<StepPartial> parts;

    // The part of that (upper-case) name, or null.
    const StepPartial* part(const std::string& name) const {
        for (const StepPartial& p : parts)
            if (p.name == name) return &p;
        return nullptr;
    }
};

}  // namespace sxf
