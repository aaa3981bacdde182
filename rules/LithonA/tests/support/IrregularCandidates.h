// The geology packs' readers of unlisted files leave the files of the other packs' folders alone:
// a reader's removeRegularObject run on candidates written as paths, object ids and whether each
// stays among the unlisted files.
#pragma once

#include <garnox/WorkAreaManager.h>

#include <testkit/testkit.h>

#include <memory>
#include <string>
#include <vector>

class IRule;

namespace boring_test {

struct Candidate {
    const char* path;
    unsigned int objectID;
    bool stays;
};

// The reader with its candidates open to the test.
template <class Reader>
class IrregularProbe : public Reader {
public:
    using Reader::Reader;
    std::vector<WorkAreaManager::WorkAreaObject*>& candidates() { return *this->m_userObjects; }
};

// The candidates that the pack's reader keeps are those that stay, in their order.
template <class Reader>
void expectUnlisted(IRule* rule, const std::vector<Candidate>& cases) {
    IrregularProbe<Reader> reader(rule);
    std::vector<std::unique_ptr<WorkAreaManager::WorkAreaObject>> owned;
    std::vector<std::string> expected;
    for (const Candidate& c : cases) {
        owned.emplace_back(new WorkAreaManager::WorkAreaObject());
        owned.back()->path = c.path;
        owned.back()->objectID = c.objectID;
        reader.candidates().push_back(owned.back().get());
        if (c.stays) expected.push_back(c.path);
    }
    EXPECT_TRUE(reader.removeRegularObject());
    std::vector<std::string> kept;
    for (const WorkAreaManager::WorkAreaObject* object : reader.candidates()) kept.push_back(object->path);
    EXPECT_EQ(kept, expected);
    reader.candidates().clear();
}

}  // namespace boring_test
