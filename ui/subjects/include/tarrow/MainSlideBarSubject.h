// The main slide bar's subject (window type 1): the guidance text its pane shows, set by the
// hover guidance of every window (Command::Guidance).
#pragma once

#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>

#include <string>

class MainSlideBarSubject : public Subject {
public:
    explicit MainSlideBarSubject(unsigned int productID);
    ~MainSlideBarSubject() override;

    virtual bool setGuidance(const std::string& text);
    virtual std::string getGuidance();

protected:
    SubjectFilter* createFilter() override;

private:
    std::string m_guidance;
};

class MainSlideBarSubjectFilter : public SubjectFilter {
public:
    explicit MainSlideBarSubjectFilter(MainSlideBarSubject* subject);
    ~MainSlideBarSubjectFilter() override;

    // Command::Guidance goes to onGuidance; anything else (or a null bag) is not the bar's.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // The initial guidance text.
    bool initUpdate() override;
    // The text under "GeneralStr"; FennixException without it.
    virtual bool onGuidance(CommandParameter* parameter);

private:
    MainSlideBarSubject* m_pSlideBar;
};
