#include <moldo/FC_Event.h>

#include <garnox/CommonFunction.h>

FC_Event::FC_Event() : index(0), count(0), objectId(0) {}

FC_Event::FC_Event(const std::string& code, const std::string& body, int index, int count)
    : code(code), body(body), index(index), count(count), objectId(0) {
    parse();
}

void FC_Event::parse() {
    fields.clear();
    if (!body.empty()) CommonFunction::getTokenMBString(body, fields, '\t');
}
