// The filter of the page "詳細設定": its start reads the common master's records of the page's
// caption (every condition) into the subject; Command::SettingToggled flips one setting; onApply
// writes the values back into the records, in order, and saves the master. A failure is logged
// as an error and kept as the text that the page's controller shows.
#pragma once

#include <fennix/SubjectFilter.h>

#include <string>

class SysSetDetailSubject;

class SysSetDetailSubjectFilter : public SubjectFilter {
public:
    explicit SysSetDetailSubjectFilter(Subject* subject);
    ~SysSetDetailSubjectFilter() override;

    // False for a null bag and every code but Command::SettingToggled.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // False when the common master cannot be read or no observer of the page is attached.
    bool initUpdate() override;
    virtual bool onApply();
    // "GeneralInt" the index, "Generalbool" the tick before the toggle; true also for an index
    // without a setting.
    virtual bool onCheckItem(CommandParameter* parameter);

    // The text of the last failure of onApply; empty after a success.
    const std::string& getFailure() const { return m_failure; }

private:
    SysSetDetailSubject* subject();
    // The caption of the page the subject's observer draws; false without such an observer.
    bool pageCaption(std::string& caption);
    bool fail(const std::string& text);

    std::string m_failure;
};
