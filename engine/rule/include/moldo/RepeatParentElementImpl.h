// Role 13, the repeated parent element: the engine's default handles no edit of a repeating
// element (the editor does its own) and lets every repeating-element dialog close. Packs that need
// their own behaviour derive from it; the slot order is their contract.
#pragma once

#include <axiomet/IRepeatParentElement.h>

#include <string>
#include <vector>

class RepeatParentElementImpl : public IRepeatParentElement {
public:
    explicit RepeatParentElementImpl(IRule* rule);
    RepeatParentElementImpl(const RepeatParentElementImpl& other);
    RepeatParentElementImpl& operator=(const RepeatParentElementImpl& other);
    ~RepeatParentElementImpl() override;

    // False: the edit is left to the editor.
    bool action(IRoroz* object, std::string& elementName, int number) override;
    // True, the reference arguments untouched: the dialog may close.
    bool checkEndDialog(IRoroz* object, std::string& elementName, std::vector<std::string>& values,
                        long& errorIndex, std::string& message) override;
    bool checkEndDialog(IRoroz* object, std::string& elementName, long first, long second,
                        std::vector<std::string>& values, std::vector<std::string>& otherValues, long& errorIndex,
                        std::string& message) override;
};
