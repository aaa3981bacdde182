// A line of a drawing: its two end points x1, y1, x2, y2 ("31" to "34", drawing coordinates)
// and its point count ("35", 2 by default). Two lines are equal when their base parts are and
// every coordinate differs by no more than the Coordinates limit, with equal point counts.
#pragma once

#include <zamber/CZamberElement.h>

class CZamberElementLines : public CZamberElement {
public:
    CZamberElementLines();
    CZamberElementLines(const CZamberElementLines* src);
    CZamberElementLines(const CZamberElementLines& src);
    ~CZamberElementLines() override;
    CZamberElementLines& operator=(const CZamberElementLines& src);

    CZamberObject* Copy() const override;
    bool Save(CStdioFile* file) const override;
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;
    using CZamberElement::Load;
    // Codes 31 to 35.
    bool Load(CString* items, int count) override;

    void SetRect(double x1, double y1, double x2, double y2);
    void GetRect(double& x1, double& y1, double& x2, double& y2) const;
    uint32_t GetPointNum() const { return m_pointNum; }
    void SetPointNum(uint32_t count) { m_pointNum = count; }

private:
    double m_x1, m_y1, m_x2, m_y2;
    uint32_t m_pointNum;
};
