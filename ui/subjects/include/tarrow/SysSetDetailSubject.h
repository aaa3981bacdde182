// The model of the environment sheet's page "詳細設定": its on/off settings in record order, each
// a display text and a value (1 ticked, 0 not). The filter fills it from the common master when
// the page opens, changes a value when the user toggles a setting and writes the values back on
// Apply.
#pragma once

#include <fennix/Subject.h>

#include <map>
#include <memory>
#include <string>

class SysSetDetailSubject : public Subject {
public:
    struct scCheckItemValue {
        std::string text;
        int value = 0;
    };

    explicit SysSetDetailSubject(unsigned int productID);
    ~SysSetDetailSubject() override;

    // Takes the record over under the next index (the number of settings so far).
    virtual void appendData(scCheckItemValue* item);
    virtual int getItemCount() const;
    // Empty for an index without a setting.
    virtual std::string getString(int index) const;
    // -1 for an index without a setting.
    virtual int getValue(int index) const;
    // Nothing for an index without a setting.
    virtual void setValue(int index, int value);
    // Drops every setting (a new start of the page).
    virtual void clearData();

protected:
    SubjectFilter* createFilter() override;

private:
    std::map<int, std::unique_ptr<scCheckItemValue>> m_items;
};
