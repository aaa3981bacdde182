// One undo record: action undoes one change.
#pragma once

class Mement {
public:
    Mement() = default;
    virtual ~Mement();
    // Undoes the change; true on success.
    virtual bool action() = 0;

    Mement(const Mement&) = delete;
    Mement& operator=(const Mement&) = delete;
};
