#pragma once

/// Base of the game's data models.
class Model {
public:
    virtual void dataUpdated() = 0;

protected:
    ~Model() = default;
};
