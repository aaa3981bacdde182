// The position of a long operation between a minimum and a maximum, as a worker thread reports
// it. Only the maximum bounds the moves: setPos and offsetPos may go below the minimum.
#pragma once

#include <cstdint>

class ProgressCounter {
public:
    // The position starts at the minimum.
    ProgressCounter(int32_t minimum = 0, int32_t maximum = 100);
    virtual ~ProgressCounter();

    // One up, while below the maximum.
    void step();
    int32_t getPos() const;
    // Ignored when `pos` is above the maximum.
    void setPos(int32_t pos);
    // Moves by `delta`, stopping at the maximum.
    void offsetPos(int32_t delta);
    // Stores both bounds and brings the position inside them.
    void setRange(int32_t minimum, int32_t maximum);
    // Stores the maximum and lowers the position to it when above.
    void setRange(int32_t maximum);
    void getRange(int32_t& minimum, int32_t& maximum) const;
    int32_t getMax() const;

private:
    int32_t m_min;
    int32_t m_max;
    int32_t m_pos;
};
