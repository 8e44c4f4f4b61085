#pragma once

/// The text forms that a buffer of the record store can hold.
enum class BUFFERTYPE {
    kBracket = 1,  ///< [name=key,value,key,value][name=...]
    kQuoted = 2,   ///< Like JSON, one entry to a line.
};

/// Common root of Levels, LevelManage and sLevelManage, for code that learns only at run time which one it holds.
class def {
public:
    virtual ~def() = default;
};
