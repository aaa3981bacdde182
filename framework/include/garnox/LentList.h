// Lists of folder names that the reading wizard lends to the work-area factory for the time of a
// reading ("SelectSpecList", "SpecList"). The properties hold only an opaque id (decimal text)
// that this process's table maps to the list; an id saved with a work area and read back, or one
// made by another process, finds nothing.
#pragma once

#include <list>
#include <string>

class LentList {
public:
    // Lends the list until this object is destroyed; the list must outlive it.
    explicit LentList(const std::list<std::string>* list);
    ~LentList();

    LentList(const LentList&) = delete;
    LentList& operator=(const LentList&) = delete;

    const std::string& getId() const;

    // Replaces `out` with a copy of the list lent under `id`; false, `out` untouched, for an id
    // that names no lent list.
    static bool copy(const std::string& id, std::list<std::string>& out);

private:
    std::string m_id;
};
