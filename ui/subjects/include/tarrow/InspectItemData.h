// One item of an inspection document's section: its name and how it is shown (0 not shown,
// 1 shown, 2 fixed: always shown).
#pragma once

#include <string>

class InspectItemData {
public:
    InspectItemData(int show, std::string name) : m_show(show), m_name(std::move(name)) {}
    virtual ~InspectItemData();

    int getShow() const { return m_show; }
    void setShow(int show) { m_show = show; }
    std::string getText() const { return m_name; }

private:
    int m_show;
    std::string m_name;
};
