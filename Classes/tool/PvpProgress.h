#pragma once

class Levels;

namespace pvp {

/// How far a racer has come, as reports, results and verdicts carry it.
struct Progress {
    float height = 0;  ///< pixels
    float score = 0;
    float meter = 0;

    static Progress readFrom(const Levels& section);
    void writeTo(Levels& section) const;
};

/// A peer's number, made safe to cut to an int: 0 for what is no number, and never more than a billion either way.
float readNumber(const Levels& section, const char* key);

}  // namespace pvp
