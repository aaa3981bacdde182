// A command's bag of named values. A key may hold several values, kept in the order they were
// set; the bag owns every value. The bag carries the identity of the command it was handed to.
#pragma once

#include <fennix/COMMAND_TYPE.h>
#include <fennix/Parameter.h>

#include <list>
#include <map>
#include <string>
#include <vector>

class ICommand;

class CommandParameter {
public:
    typedef std::list<Parameter*> PARAMETER_LIST;

    CommandParameter();
    explicit CommandParameter(COMMAND_TYPE type);
    virtual ~CommandParameter();

    // Appends the value under the key; the bag takes it over (null is stored like any value).
    void setParameter(std::string key, Parameter* value);
    // The key's values in the order set, still owned by the bag; null for an absent key.
    PARAMETER_LIST* getParameter(std::string key);
    bool isExistParameter(std::string key) const;
    // Removes the key and deletes its values; an absent key changes nothing.
    void deleteParameter(std::string key);
    COMMAND_TYPE getType() const;
    ICommand* getCommand() const;

    // Records how many values each key holds now.
    void transaction();
    // Shrinks the bag back to the last recorded counts; values taken out are deleted.
    void rollback();

    CommandParameter(const CommandParameter&) = delete;
    CommandParameter& operator=(const CommandParameter&) = delete;

protected:
    virtual bool deleteData();

private:
    // Handing a bag to a command writes the command's identity into it.
    friend class ICommand;

    static void deleteValues(PARAMETER_LIST& list);
    PARAMETER_LIST* find(const std::string& key);
    // Every key now, in no particular order.
    std::vector<std::string> keys() const;

    // A bag holds a few keys: the first ones sit in the bag itself, the rest in the map. A key's
    // list stays where it is until the key goes, wherever it sits.
    struct Slot {
        std::string key;
        PARAMETER_LIST values;
        bool used = false;
    };
    static constexpr size_t kSlots = 4;
    Slot m_slots[kSlots];
    std::map<std::string, PARAMETER_LIST> m_parameters;
    COMMAND_TYPE m_type;
    ICommand* m_pCommand;
    std::map<std::string, unsigned int>* m_pSnapshot;
};
