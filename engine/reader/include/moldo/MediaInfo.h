// The records that the reading exchanges with the medium-reading wizard: MediaInfo goes with the
// request for a medium (1125) and with a yes-or-no question (1132); ProgItem and MItem are
// progress records whose value is their second word.
#pragma once

#include <string>

struct MediaInfo {
    MediaInfo();
    MediaInfo(const MediaInfo& other);
    MediaInfo& operator=(const MediaInfo& other);
    ~MediaInfo();

    // The medium asked for.
    unsigned int mediaNum;
    // The expected index file of the medium; the wizard may replace it with the one it found.
    std::string filePath;
    // What the user is shown.
    std::string message;
};

struct ProgItem {
    unsigned long first = 0;
    unsigned long second = 0;
    unsigned long third = 0;

    operator unsigned long() const { return second; }
    unsigned long operator+(unsigned long value) const { return value + second; }
};

struct MItem {
    unsigned long first = 0;
    unsigned long second = 0;

    operator unsigned long() const { return second; }
    unsigned long operator+(unsigned long value) const { return value + second; }
};
