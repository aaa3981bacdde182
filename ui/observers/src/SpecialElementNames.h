// The names of a drawing schema's special elements, asked of each schema master and drawing
// section once: a register of hundreds of drawings of one schema asks the schema a handful of
// times. A drawing without a schema master is asked every time.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

class IRoroz;

class SpecialElementNames {
public:
    // The name of each special id into names[0], names[1], … (empty where the schema has none).
    void lookUp(IRoroz* object, std::initializer_list<unsigned int> ids, std::string* names);
    // Everything asked forgotten (the schemas may have changed).
    void clear() { m_names.clear(); }

private:
    std::map<std::pair<const void*, std::pair<unsigned int, unsigned int>>, std::string> m_names;
};
