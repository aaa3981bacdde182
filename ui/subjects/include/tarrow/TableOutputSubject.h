// The catalogue dialog's model: the control names of the management files offered for the
// catalogue, in the rules factory's order (a name shared by two packs is listed twice).
#pragma once

#include <fennix/Subject.h>

#include <string>
#include <vector>

class TableOutputSubject : public Subject {
public:
    explicit TableOutputSubject(unsigned int productID);
    ~TableOutputSubject() override;

    virtual std::vector<std::string>& getControlNames() { return m_controlNames; }

protected:
    SubjectFilter* createFilter() override;

private:
    std::vector<std::string> m_controlNames;
};
