// The steps that the master operators share: walking an operator's records in order (the count is
// asked again before every step, so records added or removed meanwhile are seen), reading a
// parameter as text, as all its values or as a number, and the *match* comparison (same byte
// length, equal as code page 932 text without regard to letter case).
#pragma once

#include <brume/IMasterOperator.h>
#include <brume/MasterData.h>
#include <brume/MasterItem.h>

#include <win32/mbstring.h>

#include <list>
#include <string>

namespace garnox {

inline std::string paramText(const MasterData& record, const char* name) {
    return record.getParam(name).toString();
}

// Every value of the parameter, in document order.
inline std::list<MasterItem> paramValues(const MasterData& record, const char* name) {
    std::list<MasterItem> values;
    record.getParam(name, values);
    return values;
}

// A master number: leading decimal digits as the C library reads them; none give 0.
inline unsigned int textNumber(const std::string& text) { return MasterItem(text).toUInt(); }

inline unsigned int paramNumber(const MasterData& record, const char* name) {
    return record.getParam(name).toUInt();
}

inline bool matches(const std::string& a, const std::string& b) { return rz::mbEqualsNoCase(a, b); }
// A name given by a caller may be null: it matches nothing.
inline bool matches(const std::string& stored, const char* given) { return given && rz::mbEqualsNoCase(stored, given); }

// Calls `visit` with each record from 1 on; a visit that answers false ends the walk.
template <class Visit>
void walkRecords(IMasterOperator& op, Visit visit) {
    for (unsigned int i = 1; i <= op.getCount(); ++i) {
        if (!visit(op.indexOf(i))) return;
    }
}

// The first record that `accept` takes; a null record when none does.
template <class Accept>
MasterData firstRecord(IMasterOperator& op, Accept accept) {
    MasterData found;
    walkRecords(op, [&](const MasterData& record) {
        if (!accept(record)) return true;
        found = record;
        return false;
    });
    return found;
}

// The first record whose parameter `name` holds exactly `text`.
inline MasterData firstRecordWith(IMasterOperator& op, const char* name, const std::string& text) {
    return firstRecord(op, [&](const MasterData& record) { return paramText(record, name) == text; });
}

}  // namespace garnox
